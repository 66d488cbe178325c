/*
 * Switches the card popup's bottom bar between its three layouts and writes their texts. Each
 * public method first brings up its own layout through `ShowOnly`, which hides the other two, and
 * then fills the buttons in it. Button texts arrive finished from the caller; only the discount on
 * the sale tag is fetched here, from the constants table.
 */
#include "ui/screens/heroes/card_popups/card_popup_buttons_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/ui/text.h"

namespace UI {

// Described separately because the controller holds four of these by value and registers each as a
// field.
void CardPopupButtonsController::ButtonView::Describe(base::Type<ButtonView>& type)
{
    type.Field("TopText", &ButtonView::TopText).Field("BotText", &ButtonView::BotText);
}

void CardPopupButtonsController::ButtonView::Show(const ButtonConfig& config) const
{
    TopText->SetText(config.topText);
    BotText->SetText(config.botText);
}

void CardPopupButtonsController::Describe(base::Type<CardPopupButtonsController>& type)
{
    using Self = CardPopupButtonsController;
    type.Base<Component>()
        .Field("_UpgradeButtonsGroup", &Self::_UpgradeButtonsGroup)
        .Field("_BuyButtonsGroup", &Self::_BuyButtonsGroup)
        .Field("_UpgradeMultiButton", &Self::_UpgradeMultiButton)
        .Field("_UpgradeOnceButton", &Self::_UpgradeOnceButton)
        .Field("_BuyMultiButton", &Self::_BuyMultiButton)
        .Field("_BuyOnceButton", &Self::_BuyOnceButton)
        .Field("_SingleBuyButton", &Self::_SingleBuyButton)
        .Field("_SingleBuyButtonText", &Self::_SingleBuyButtonText)
        .Field("_BuyMultiSaleTagText", &Self::_BuyMultiSaleTagText);
}

void CardPopupButtonsController::ShowMultiUpgrade(const ButtonConfig& multi, const ButtonConfig& once)
{
    ShowOnly(_UpgradeButtonsGroup);
    _UpgradeMultiButton.Show(multi);
    _UpgradeOnceButton.Show(once);
}

void CardPopupButtonsController::ShowMultiBuy(const ButtonConfig& multi, const ButtonConfig& once)
{
    ShowOnly(_BuyButtonsGroup);
    // The discount goes into the localized format just as the table gives it, without any scaling.
    _BuyMultiSaleTagText->SetText(Format(
        Localize("ID_PRODUCT_SALE_MINUS_PERCENT_FORMAT"), Tables()->Constants->GetPrismShopBuyMultipleDiscount()));
    _BuyMultiButton.Show(multi);
    _BuyOnceButton.Show(once);
}

void CardPopupButtonsController::ShowSingleBuy(const std::string& text)
{
    ShowOnly(_SingleBuyButton);
    _SingleBuyButtonText->SetText(text);
}

void CardPopupButtonsController::ShowOnly(const Ref<SceneObject>& layout)
{
    // `layout` must be one of these three references, or the whole bar would disappear. Passing
    // `_BuyButtonsGroup` sets them to false, true and false in turn.
    for (const Ref<SceneObject>& each : {_UpgradeButtonsGroup, _BuyButtonsGroup, _SingleBuyButton})
        each->SetActive(each == layout);
}

}  // namespace UI
