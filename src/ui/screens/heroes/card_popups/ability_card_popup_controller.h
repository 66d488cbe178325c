#pragma once

#include "client/data/model/heroes/ability.h"
#include "ui/screens/heroes/card_popups/card_popup_controller.h"

namespace UI {

class AbilityCardLocationsController;

/// The popup of an ability card. Where the card can be upgraded, a second tab lists where to find more of it.
class AbilityCardPopupController : public CardPopupController {
public:
    enum class PopupState { Description, Location };

    static void Describe(base::Type<AbilityCardPopupController>& type);

    void Init(Ptr<ICard> cardData, bool battleMode, CardCallback onUpdated, CardMode cardMode) override;
    void ToggleTabGroup(bool state) override { TabButtonsGroup->SetActive(state); }
    /// The badge on the second tab; 0 hides it.
    void SetPip(int count);
    void OnClickTabDescriptionButton();
    void OnClickTabLocationButton();

protected:
    void ChangeToPreviewLayout() override;
    void ChangeToShop() override;

private:
    void ShowTab(PopupState state);
    void HighlightSelectedTabButton();

    Ref<SceneObject> TabButtonsGroup;
    Ref<ButtonBaseController> DescriptionTabButton;
    Ref<ButtonBaseController> LocationTabButton;
    Ref<SceneObject> DescriptionView;
    Ref<AbilityCardLocationsController> CardLocationsController;
    Ref<SceneObject> PipObject;
    Ref<engine::Text> PipText;
    PopupState _currentPopupState = PopupState::Description;
    Ptr<Ability> _ability;
};

}  // namespace UI

using UI::AbilityCardPopupController;
