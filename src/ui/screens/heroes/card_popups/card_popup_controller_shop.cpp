/*
 * Fills the card popup's buttons for buying instead of upgrading. Ordinary store products and
 * prism shop items share the field _storeProduct, and UpdateShopButtons picks the layout by
 * whether GetPrismShopItem returns an item. The setters store the product and its callbacks first
 * and redraw the buttons last. A click hands the product to the stored callback, so the purchase
 * itself is left to whoever opened the popup.
 */
#include "ui/screens/heroes/card_popups/card_popup_controller.h"

#include "base/format.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "progression/currency_text.h"
#include "progression/products_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/framework/widgets/display/currency_box_widget.h"
#include "ui/screens/heroes/card_popups/card_popup_buttons_controller.h"

namespace UI {
namespace {

std::string BuyLabel(const std::string& quantity)
{
    return Format(Localize("ID_BUTTON_BUY_WITH_CURRENCY"), quantity);
}

/// The prism shop asks essence for its cards.
CardPopupButtonsController::ButtonConfig PrismOffer(int quantity, int price)
{
    return {BuyLabel(Format(" x{0}", quantity)),
        CurrencyText::Spaced(Consumables::Types::SoftCurrency, static_cast<float>(price))};
}

}  // namespace

void CardPopupController::ChangeToShop()
{
    UpgradeButton->Object()->SetActive(false);
    BottomButtonsController->Object()->SetActive(true);
}

// The product must not be null: UpdateShopButtons reads its currency and price unchecked. The
// fields are set before that call because it draws from them.
void CardPopupController::SetProduct(Ptr<IGenericProduct> genericProduct, BuyCallback genericBuyCallback, int quantity)
{
    _storeProduct = std::move(genericProduct);
    _genericBuyCallback = std::move(genericBuyCallback);
    _storeProductQuantity = quantity;
    UpdateShopButtons();
}

void CardPopupController::SetPrismProduct(
    Ptr<PrismShopItem> shopItem, PrismCallback onPurchase, PrismCallback onPurchaseMultiple)
{
    // Records the count held when the item is first offered; RefreshShopPopup does not reset it
    // after a purchase.
    _cardController->OldAccumulatedCards = _cardData->Accumulated();
    OfferPrismItem(std::move(shopItem), std::move(onPurchase), std::move(onPurchaseMultiple));
}

void CardPopupController::RefreshShopPopup(
    Ptr<ICard> updatedAbility, Ptr<PrismShopItem> shopItem, PrismCallback onPurchase, PrismCallback onPurchaseMultiple)
{
    _cardController->OnCardUpdate(std::move(updatedAbility));
    ShowEssence();
    OfferPrismItem(std::move(shopItem), std::move(onPurchase), std::move(onPurchaseMultiple));
}

void CardPopupController::OfferPrismItem(
    Ptr<PrismShopItem> shopItem, PrismCallback onPurchase, PrismCallback onPurchaseMultiple)
{
    _storeProduct = std::move(shopItem);
    _onPurchase = std::move(onPurchase);
    _onPurchaseMultiple = std::move(onPurchaseMultiple);
    UpdateShopButtons();
}

void CardPopupController::UpdateShopButtons()
{
    if (const Ptr<PrismShopItem> item = GetPrismShopItem()) {
        // PriceMulti is shown as given, as the price of the whole batch; it is not multiplied by
        // the amount.
        BottomButtonsController->ShowMultiBuy(
            PrismOffer(Tables()->Constants->GetPrismShopBuyMultipleAmount(), item->PriceMulti),
            PrismOffer(1, item->Price));
        return;
    }
    // A quantity of 5 puts "x5" into the buy text, while 1 or less gives the plain buy text.
    const std::string label
        = _storeProductQuantity > 1 ? BuyLabel(Format("x{0}", _storeProductQuantity)) : Localize("ID_BUTTON_BUY");
    CurrencyBox->Object()->SetActive(true);
    CurrencyBox->ShowUserCurrency(_storeProduct->GenericProductCurrencyType());
    BottomButtonsController->ShowSingleBuy(label + ProductsManager::FormatPrice(_storeProduct));
}

// Each callback is copied first: a purchase may replace it while it runs.

void CardPopupController::OnClickBuyProduct()
{
    if (const BuyCallback buy = _genericBuyCallback)
        buy(_storeProduct);
    // Closes even when no callback is set. The prism handlers below leave the popup open, so
    // RefreshShopPopup can show the next offer.
    Close();
}

void CardPopupController::OnClickBuy()
{
    if (const PrismCallback buy = _onPurchase)
        buy(GetPrismShopItem());
}

void CardPopupController::OnClickBuyMultiple()
{
    if (const PrismCallback buy = _onPurchaseMultiple)
        buy(GetPrismShopItem());
}

}  // namespace UI
