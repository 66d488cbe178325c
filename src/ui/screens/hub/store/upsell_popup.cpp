/*
 * Fills in one face of the popup, hides it, and runs a callback from its main button. Init stores
 * the whole request before it calls the virtual SetUpPopup, so that a derived face can already
 * read the currency and the amount there.
 */
#include "ui/screens/hub/store/upsell_popup.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI {

void UpsellPopup::Describe(base::Type<UpsellPopup>& type)
{
    type.Base<Component>()
        .OptionalField("TitleText", &UpsellPopup::TitleText)
        .OptionalField("DialogueText", &UpsellPopup::DialogueText)
        .OptionalField("ButtonText", &UpsellPopup::ButtonText)
        .Field("Button", &UpsellPopup::Button)
        .Method("OnMainButtonClick", &UpsellPopup::OnMainButtonClick);
}

void UpsellPopup::Init(const Ref<UpsellPopupController>& controller, UpsellState state, Consumables::Types currency,
    int amountMissing, std::function<void()> onComplete)
{
    _controller = controller;
    _currentState = state;
    _currencyMissing = currency;
    _amountMissing = amountMissing;
    if (onComplete)
        _onCompleteCallback = std::move(onComplete);
    SetUpPopup();
}

void UpsellPopup::SetUpPopup()
{
    ShowTexts(Localize("ID_0_1_UPSELL_CURRENCY"), Localize("ID_0_1_UPSELL_CURRENCY_DESCRIPTION"));
}

void UpsellPopup::ShowTexts(const std::string& title, const std::string& dialogue)
{
    // Both texts are optional fields, so either may be null.
    if (TitleText)
        TitleText->SetText(title);
    if (DialogueText)
        DialogueText->SetText(dialogue);
}

void UpsellPopup::Exit()
{
    // Hides this face alone; the window around it stays until its controller closes it.
    Object()->SetActive(false);
}

void UpsellPopup::OnMainButtonClick()
{
    // Comes first because the callback may close the whole window, as the controller's
    // OnStoreButtonClick does.
    Exit();
    if (_onCompleteCallback)
        _onCompleteCallback();
}

}  // namespace UI
