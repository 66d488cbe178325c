#pragma once

#include "client/data/model/heroes/ability.h"
#include "engine/scene/component.h"

class UIAudioController;

namespace engine {
class Animator;
class Image;
class Text;
}

namespace UI {

class AbilityRarityGem;

/// A small picture of an ability card with its quantity, for lists of rewards. A tap opens the card's popup.
class AbilityCellController : public Component {
public:
    static void Describe(base::Type<AbilityCellController>& type);

    void Init(const Ptr<Ability>& ability, int quantity, bool showQuantity);
    void SetUpAbility(const Ptr<::AbilityData>& abilityData);
    /// For a card that may drop, and that the player need not own.
    void SetPreviewMode(bool preview) { _previewMode = preview; }
    void ToggleSelected(bool selected);
    void ShowCardPopup();
    void OnCardUpdated(const Ptr<ICard>& ability);

    int SlotIndex() const { return _index; }
    Ptr<::AbilityData> AbilityData() const { return _abilityData; }
    std::string GetAbilityName() const { return _abilityData->GetLocalizedName(); }

    Ref<engine::Animator> CardAnimator;
    Ref<engine::Animator> StatusAnimator;
    Ref<AbilityRarityGem> RarityGem;
    Ref<engine::Image> AbilityIcon;
    Ref<engine::Image> AbilityFrame;
    Ref<engine::Text> Quantity;
    Ref<SceneObject> QuanityContainer;
    Ref<UIAudioController> AudioController;
    Ref<SceneObject> Checkmark;

protected:
    void OnCreated() override;

private:
    Ref<SceneObject> _specialIcon;
    Ref<engine::Animator> _specialIconAnimator;
    Ptr<Ability> _ability;
    Ptr<::AbilityData> _abilityData;
    int _index = 0;
    bool _previewMode = false;
};

}  // namespace UI

using UI::AbilityCellController;
