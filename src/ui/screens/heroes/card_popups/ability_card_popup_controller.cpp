/*
 * Adds two tabs to the card popup, one for the description and one for the places to find more
 * copies. `ShowTab` records the current tab and switches views and buttons to match, while the
 * click handlers also swap the currency display, essence for the description and energy for the
 * locations. The preview and shop layouts take the tabs away.
 */
#include "ui/screens/heroes/card_popups/ability_card_popup_controller.h"

#include "base/type.h"
#include "engine/ui/text.h"
#include "ui/screens/heroes/card_popups/ability_card_locations_controller.h"

namespace UI {

void AbilityCardPopupController::Describe(base::Type<AbilityCardPopupController>& type)
{
    using Self = AbilityCardPopupController;
    type.Base<CardPopupController>()
        .Field("TabButtonsGroup", &Self::TabButtonsGroup)
        .Field("DescriptionTabButton", &Self::DescriptionTabButton)
        .Field("LocationTabButton", &Self::LocationTabButton)
        .Field("DescriptionView", &Self::DescriptionView)
        .Field("CardLocationsController", &Self::CardLocationsController)
        .Field("PipObject", &Self::PipObject)
        .Field("PipText", &Self::PipText)
        .Method("OnClickTabDescriptionButton", &Self::OnClickTabDescriptionButton)
        .Method("OnClickTabLocationButton", &Self::OnClickTabLocationButton);
}

void AbilityCardPopupController::Init(Ptr<ICard> cardData, bool battleMode, CardCallback onUpdated, CardMode cardMode)
{
    // Taken before the base call below, which moves `cardData` away.
    _ability = cardData.As<Ability>();
    // A popup that is initialised again returns to the description, which fits the essence that
    // the base `Init` displays.
    ShowTab(PopupState::Description);
    CardPopupController::Init(std::move(cardData), battleMode, std::move(onUpdated), cardMode);
    // Done now and not at the first click on the tab, because filling the list also sets the badge
    // on the tab.
    if (AllowsUpgrades(cardMode))
        CardLocationsController->Init(_ability, this);
}

void AbilityCardPopupController::ChangeToPreviewLayout()
{
    CardPopupController::ChangeToPreviewLayout();
    ToggleTabGroup(false);
}

void AbilityCardPopupController::ChangeToShop()
{
    CardPopupController::ChangeToShop();
    ToggleTabGroup(false);
}

void AbilityCardPopupController::SetPip(int count)
{
    PipObject->SetActive(count > 0);
    PipText->SetText(std::to_string(count));
}

void AbilityCardPopupController::OnClickTabDescriptionButton()
{
    if (_currentPopupState == PopupState::Description)
        return;
    ShowTab(PopupState::Description);
    // Replaces the energy shown by the other tab and reads the balance afresh.
    ShowEssence();
    RefreshUpgradeButtonState();
}

void AbilityCardPopupController::OnClickTabLocationButton()
{
    if (_currentPopupState == PopupState::Location)
        return;
    // In modes that allow upgrades `Init` has already filled the list; this covers a popup where
    // it did not.
    if (!CardLocationsController->IsInitialized())
        CardLocationsController->Init(_ability, this);
    ShowTab(PopupState::Location);
    ShowEnergy();
}

void AbilityCardPopupController::ShowTab(PopupState state)
{
    _currentPopupState = state;
    DescriptionView->SetActive(state == PopupState::Description);
    CardLocationsController->Object()->SetActive(state == PopupState::Location);
    HighlightSelectedTabButton();
}

void AbilityCardPopupController::HighlightSelectedTabButton()
{
    // Both states follow from one test, so exactly one button is selected.
    const bool describes = _currentPopupState == PopupState::Description;
    DescriptionTabButton->SetState(describes ? ButtonState::SELECTED : ButtonState::IDLE);
    LocationTabButton->SetState(describes ? ButtonState::IDLE : ButtonState::SELECTED);
}

}  // namespace UI
