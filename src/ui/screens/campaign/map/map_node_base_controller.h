#pragma once

#include "client/data/model/progress/campaign.h"
#include "client/data/tables/progress/campaign_data.h"
#include "engine/scene/component.h"

class UIMaterialController;

namespace engine {
class Button;
class Image;
}

namespace UI {
class FXUIController;
class StarRatingWidgetController;
}

namespace CampaignMap {

class MapPathsController;

/// A stop on a chapter's map: locked, open, or completed.
class MapNodeBaseController : public Component {
public:
    static void Describe(base::Type<MapNodeBaseController>& type);

    virtual void SetUpNode(const Ptr<CampaignData>& campaignData, const Ref<MapPathsController>& pathsController);
    /// A tap. A completed node that cannot be played again says so.
    void OnSelectNode();
    virtual void UpdateNode(const Ptr<Node>& playerNode);

    void ToggleActive(bool active, bool complete);
    void PlayUnlockFX();
    bool Interactable() const;
    const Ptr<CampaignData>& Row() const { return _campaignData; }

    /// Above its path.
    float NodeHeight = 1;
    Ref<UI::FXUIController> UnlockFXController;
    Ref<UI::FXUIController> ActiveFXController;
    Ref<engine::Image> ActiveImage;
    Ref<engine::Image> CompleteImage;
    Ref<UIMaterialController> DesatController;
    Ref<engine::Button> NodeButton;
    Ref<UI::StarRatingWidgetController> StarsController;

protected:
    /// What this kind of node does when the player may play it.
    virtual void Visit() = 0;
    /// Has the map show this node as the one that was just completed.
    void ShowAsCompleted();

    Ptr<CampaignData> _campaignData;
    Ptr<Node> _playerNode;

private:
    Routine BeckonOnceShown();

    Ref<MapPathsController> _pathsController;
    RoutineHandle _beckoning;
    bool _canSelect = false;
};

}  // namespace CampaignMap
