/*
 * Shows a single item for sale, from one of three sources: a store product, a prism shop item or a
 * generic product. The first takes the base class's path through SetupCard and SetupPopup. The
 * other two store their own callbacks and meet in Show, which draws the item's card and then the
 * buttons. OnClickBuy picks the callback by which source is set, and the end of a purchase either
 * redraws a prism item or closes the popup.
 */
#include "ui/screens/hub/store/checkout/store_item_info_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/constant_data.h"
#include "engine/ui/text.h"
#include "progression/currency_text.h"
#include "progression/products_manager.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/framework/widgets/display/currency_box_widget.h"
#include "ui/screens/hub/store/cells/store_widget_controller.h"
#include "ui/screens/hub/store/product_display.h"

namespace UI {

using ProductDisplay::BuyLabel;

void StoreItemInfoController::Describe(base::Type<StoreItemInfoController>& type)
{
    // `_CardContainer` is used without a test and is therefore a required field; `currencyWidget`
    // may be absent.
    type.Base<StoreCheckoutInfoController>()
        .Field("_CardContainer", &StoreItemInfoController::_CardContainer)
        .OptionalField("currencyWidget", &StoreItemInfoController::currencyWidget)
        .Method("OnBuyMultiple", &StoreItemInfoController::OnBuyMultiple);
}

void StoreItemInfoController::Init(
    const Ptr<PrismShopItem>& prismShopItem, PrismPurchase onPurchase, PrismPurchase onPurchaseMultiple)
{
    // The callbacks must be stored before Show, which offers the pair of buttons only if
    // `_purchaseMultiplePrism` is set.
    _prismShopProduct = prismShopItem;
    _purchasePrism = std::move(onPurchase);
    _purchaseMultiplePrism = std::move(onPurchaseMultiple);
    Show(prismShopItem);
}

void StoreItemInfoController::Init(
    const Ptr<IGenericProduct>& genericProduct, GenericPurchase onPurchase, bool displayPrice)
{
    _purchaseGeneric = std::move(onPurchase);
    Show(genericProduct);
    if (!currencyWidget)
        return;
    currencyWidget->Object()->SetActive(displayPrice);
    if (displayPrice)
        currencyWidget->ShowUserCurrency(genericProduct->GenericProductCurrencyType());
}

void StoreItemInfoController::Show(const Ptr<IGenericProduct>& product)
{
    _genericProduct = product;
    // May be empty; SetupPrismCard then draws no card and hides the owned count.
    _consumable = product->GenericProductGetConsumble();
    SetupPrismCard();
    SetupPrismInfo();
}

void StoreItemInfoController::SetupCard()
{
    StoreCheckoutInfoController::SetupCard();
    // The store widget draws the product on this path, so the container for the item's own card is
    // put away.
    _CardContainer->SetActive(false);
}

void StoreItemInfoController::SetupPrismCard()
{
    if (_StoreWidget)
        _StoreWidget->Object()->Parent()->SetActive(false);
    // Init runs again after each prism purchase, so the old card has to go or the new one would be
    // added beside it.
    _CardContainer->DestroyChildren();
    if (!_consumable)
        return ShowOwned({}, {});
    ProductDisplay::CreateItemCard(_consumable, _CardContainer, ProductDisplay::Lettering::Usual);
    ShowOwned(_consumable, std::to_string(OwnedCount()));
}

// Separate from the base's method of the same name, which the base's SetupCard still calls. It
// reads `_consumable` without a test, so the caller checks that first.
int StoreItemInfoController::OwnedCount() const
{
    if (!RewardDisplay::IsCard(*_consumable))
        return RewardDisplay::OwnedAmount(*_consumable);
    const Ptr<ICard> card = RewardDisplay::CardOf(*_consumable);
    return card->Accumulated();
}

void StoreItemInfoController::SetupPrismInfo()
{
    // Without the group or a callback for many, there is just one button, with the price of the
    // generic product.
    if (!_ButtonsGroup || !_purchaseMultiplePrism)
        return ShowBuyButton(BuyLabel(ProductsManager::FormatPrice(_genericProduct)));

    if (_BuyButton)
        _BuyButton->Object()->SetActive(false);
    _ButtonsGroup->SetActive(true);
    // Each button names its lot above and the price below: a lot of 10 is labelled with "x10" and
    // shows the price of the whole lot, not of one piece.
    const auto showLot = [](const ButtonView& button, int amount, int price) {
        button.Show(BuyLabel(Format(" x{0}", amount)), CurrencyText::Spaced(Consumables::Types::SoftCurrency, price));
    };
    showLot(_BuyOnceButton, 1, _prismShopProduct->Price);
    showLot(_BuyMultiButton, Tables()->Constants->GetPrismShopBuyMultipleAmount(), _prismShopProduct->PriceMulti);
    if (_BuyMultiSaleTagText) {
        _BuyMultiSaleTagText->SetText(Format(
            Localize("ID_PRODUCT_SALE_MINUS_PERCENT_FORMAT"), Tables()->Constants->GetPrismShopBuyMultipleDiscount()));
    }
}

void StoreItemInfoController::OnClickBuy()
{
    // The order matters: a prism item wins over a generic product, and the base's callback is the
    // last resort.
    if (_prismShopProduct)
        _purchasePrism(_prismShopProduct);
    else if (_purchaseGeneric)
        _purchaseGeneric(_genericProduct);
    else
        StoreCheckoutInfoController::OnClickBuy();
}

void StoreItemInfoController::OnPurchaseEnded()
{
    // A prism item is redrawn after a failure too, so the popup shows the shop's present state
    // either way.
    if (_prismShopProduct)
        OnProductsUpdated();
    else
        Close();
}

void StoreItemInfoController::OnProductsUpdated()
{
    const Ptr<PrismShop> shop = ProductsManager::Instance()->PrismShop();
    if (!_prismShopProduct || !shop)
        return;
    // Matched by ID, since the shop may hold new objects by now. An item no longer on sale leaves
    // the popup as it was. Init takes its callbacks by value, so passing the members that it then
    // overwrites does no harm.
    if (const auto current = shop->Products.Find([&](const auto& item) { return item->ID == _prismShopProduct->ID; }))
        Init(current, _purchasePrism, _purchaseMultiplePrism);
}

}  // namespace UI
