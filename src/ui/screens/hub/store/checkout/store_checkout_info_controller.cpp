/*
 * Runs a popup that shows a product, how much of it the player owns, and a buy button. Open
 * creates the window from a template and passes it the product; Init stores product and callback,
 * then runs SetupCard and SetupPopup, which subclasses may override. A tap only calls the
 * callback. The window listens for the purchase events while it is enabled, and by default closes
 * on success and failure alike.
 */
#include "ui/screens/hub/store/checkout/store_checkout_info_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "core/game_events_manager.h"
#include "engine/ui/text.h"
#include "progression/inventory_manager.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/screens/hub/store/cells/store_widget_controller.h"
#include "ui/screens/hub/store/product_display.h"

namespace UI {

namespace CM = ConstantsManager::CM;
using Consumables::Types;

void StoreCheckoutInfoController::ButtonView::Describe(base::Type<ButtonView>& type)
{
    type.OptionalField("TopText", &ButtonView::TopText).OptionalField("BotText", &ButtonView::BotText);
}

void StoreCheckoutInfoController::ButtonView::Show(const std::string& top, const std::string& bottom) const
{
    if (TopText)
        TopText->SetText(top);
    if (BotText)
        BotText->SetText(bottom);
}

void StoreCheckoutInfoController::Describe(base::Type<StoreCheckoutInfoController>& type)
{
    using Self = StoreCheckoutInfoController;
    // These parts may be missing from a template, so code that uses one has to test it first.
    type.Base<WindowController>()
        .OptionalField("_StoreWidget", &Self::_StoreWidget)
        .OptionalField("_ButtonText", &Self::_ButtonText)
        .OptionalField("_BuyButton", &Self::_BuyButton)
        .OptionalField("_InventoryText", &Self::_InventoryText)
        .OptionalField("_ButtonsGroup", &Self::_ButtonsGroup)
        .OptionalField("_BuyOnceButton", &Self::_BuyOnceButton)
        .OptionalField("_BuyMultiButton", &Self::_BuyMultiButton)
        .OptionalField("_BuyMultiSaleTagText", &Self::_BuyMultiSaleTagText)
        .OptionalField("_ItemCellWidget", &Self::_ItemCellWidget)
        .Method("OnClickBuy", &Self::OnClickBuy);
}

void StoreCheckoutInfoController::Open(std::string_view path, const Ptr<Product>& product, Purchase onPurchase)
{
    // If no window comes back, the product and callback are dropped and the callback is never
    // called.
    if (const auto popup = WindowsManager::Open<StoreCheckoutInfoController>(path, UILayer::POPUP))
        popup->Init(product, std::move(onPurchase));
}

void StoreCheckoutInfoController::Open(const Ptr<Product>& product, Purchase onPurchase)
{
    // Two or more featured items get the bundle template; one or none gets the item template.
    const auto path = ProductDisplay::IsBundle(product) ? CM::STORE_BUNDLE_INFO_TEMPLATE : CM::STORE_ITEM_INFO_TEMPLATE;
    Open(path, product, std::move(onPurchase));
}

void StoreCheckoutInfoController::OnEnabled()
{
    using namespace GameEventsConstants;
    const auto events = GameEventsManager::Instance();
    events->RegisterListener(PRODUCT_PURCHASE_SUCCESSFUL, this, &StoreCheckoutInfoController::OnPurchaseSuccessfull);
    events->RegisterListener(PRODUCT_PURCHASE_FAILED, this, &StoreCheckoutInfoController::OnPurchaseFailed);
}

void StoreCheckoutInfoController::OnDisabled()
{
    using namespace GameEventsConstants;
    // Must mirror OnEnabled pair for pair: a listener left registered could be called after the
    // popup is gone.
    const auto events = GameEventsManager::Instance();
    events->UnregisterListener(PRODUCT_PURCHASE_SUCCESSFUL, this, &StoreCheckoutInfoController::OnPurchaseSuccessfull);
    events->UnregisterListener(PRODUCT_PURCHASE_FAILED, this, &StoreCheckoutInfoController::OnPurchaseFailed);
}

void StoreCheckoutInfoController::Init(Ptr<Product> product, Purchase onPurchase)
{
    // Both setup steps read `_product`, so it has to be stored before they run.
    _product = std::move(product);
    _onPurchase = std::move(onPurchase);
    SetupCard();
    SetupPopup();
}

void StoreCheckoutInfoController::SetupCard()
{
    // The callbacks are empty because the widget only displays here; the purchase goes through
    // this popup's own button.
    if (_StoreWidget)
        _StoreWidget->Init(_product, {}, {});
    // A product priced in prism currency shows the player's balance of that currency, not how many
    // of the product are owned. The drop of quantity 0 only tells the item cell what to draw.
    if (_product->CurrencyType == Types::PrismCurrency)
        ShowOwned(
            New<ProductDrop>(Types::PrismCurrency, "pc", 0), std::to_string(CurrentPlayer::Stat()->PrismCurrency));
    else
        ShowOwned(_product->GenericProductGetConsumble(), OwnedCount());
}

std::string StoreCheckoutInfoController::OwnedCount() const
{
    // A product that is nothing but one currency is not counted by the inventory, so its amount
    // comes from the player's stats.
    const Ptr<ProductDrop> currency = ProductDisplay::SoleCurrency(_product);
    if (!currency)
        return std::to_string(InventoryManager::Instance()->GetQuantity(_product->ItemID()));
    return currency->Type == Types::PrismCurrency ? ""
                                                  : std::to_string(CurrentPlayer::Stat()->GetCurrency(currency->Type));
}

void StoreCheckoutInfoController::ShowOwned(const Ptr<IConsumable>& item, const std::string& count)
{
    // `count` comes without its prefix: "12" is shown as "x12". Without an item the count is
    // ignored, the text is cleared and the item cell is hidden.
    if (_InventoryText)
        _InventoryText->SetText(item ? "x" + count : "");
    if (!_ItemCellWidget)
        return;
    _ItemCellWidget->Object()->SetActive(item != nullptr);
    if (item)
        _ItemCellWidget->Init(item, ItemCellWidgetController::OwnQuantity, false, false);
}

void StoreCheckoutInfoController::SetupPopup()
{
    ShowBuyButton(ProductDisplay::BuyLabel(_product));
}

// May be called again to change the label, as the last call wins; it does not touch the button's
// enabled state.
void StoreCheckoutInfoController::ShowBuyButton(const std::string& label)
{
    if (_BuyButton)
        _BuyButton->Object()->SetActive(true);
    if (_ButtonText)
        _ButtonText->SetText(label);
    if (_ButtonsGroup)
        _ButtonsGroup->SetActive(false);
}

void StoreCheckoutInfoController::OnClickBuy()
{
    if (_onPurchase)
        _onPurchase(_product);
}

}  // namespace UI
