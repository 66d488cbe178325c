#pragma once

#include "engine/scene/component.h"

namespace CampaignMap {
class MapCanvasController;
}

namespace engine {
class Animator;
}

namespace UI {

class HubButtonController;

/// The hub of the older layout: buttons on a map that the player drags about. It lies beside the map's canvas, and
/// most of its buttons take the end of a drag for no tap.
class HubController : public Component {
public:
    static void Describe(base::Type<HubController>& type);

    void StartCampaign();
    void OpenGemCrafting();
    void OpenStore();
    void OpenGacha();
    void OpenPrismShop();
    void OpenMailbox();
    void OpenBookOfRecords();
    void OpenPVP();
    void OpenGuilds();

    /// These locks show no level and no alert.
    void UpdateButtonStates();
    bool IsDragging() const;

    Ref<engine::Animator> CampaignButtonAnimator;
    List<Ref<HubButtonController>> ButtonArray;
    float ButtonLockedBrightnessFloat = -0.2f;

protected:
    void OnCreated() override;

private:
    /// False during a drag. Otherwise it plays the sound, if there is one.
    bool AcceptTap(std::string_view sound = {}) const;

    Ref<CampaignMap::MapCanvasController> _mapCanvasController;
    bool _allowInput = true;
};

}  // namespace UI

using UI::HubController;
