/*
 * Draws a prism shop item as a card with its price, and opens the popup that sells it. Refresh
 * creates the card, and whether that yields an ICard decides which popup a tap opens. The open
 * popups are kept in StoreUtilities and not in the cell, so any cell can close or update a popup
 * that another one opened.
 */
#include "ui/screens/hub/store/cells/prism_widget_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "engine/ui/text.h"
#include "progression/currency_text.h"
#include "ui/screens/heroes/card_popups/card_popup_controller.h"
#include "ui/screens/hub/store/checkout/store_item_info_controller.h"
#include "ui/screens/hub/store/product_display.h"
#include "ui/screens/hub/store/store_utilities.h"

namespace UI {

using StoreUtilities::OpenAbilityPopup;
using StoreUtilities::OpenPrismPopup;

void PrismWidgetController::Describe(base::Type<PrismWidgetController>& type)
{
    type.Base<ScrollViewCell>()
        .Field("CardContainer", &PrismWidgetController::CardContainer)
        .Field("Price", &PrismWidgetController::Price)
        .Method("OnPurchase", &PrismWidgetController::OnPurchase);
}

bool PrismWidgetController::IsCardPopupStale(const Ptr<PrismShop>& shop)
{
    // With no popup open, or no shop to compare it with, there is nothing to call stale.
    if (!OpenAbilityPopup || !shop)
        return false;
    // Every answer brings new records, and a cell that is out of view does not hand its own to the popup.
    const Ptr<PrismShopItem> sold = OpenAbilityPopup->GetPrismShopItem();
    // A popup that has no prism shop item counts as stale too.
    return !sold || !shop->Products.Find([&](const auto& item) { return item->ID == sold->ID; });
}

void PrismWidgetController::CloseCardPopup()
{
    // The shared reference is emptied before Close runs, so code that runs during the closing
    // already finds no open popup.
    if (const auto popup = std::exchange(OpenAbilityPopup, {}))
        popup->Close();
}

void PrismWidgetController::CloseItemPopup()
{
    if (const auto popup = std::exchange(OpenPrismPopup, {}))
        popup->Close();
}

void PrismWidgetController::Init(const Ptr<PrismShopItem>& item, Purchase onPurchase, Purchase onPurchaseMultiple)
{
    _product = item;
    _onPurchase = std::move(onPurchase);
    _onPurchaseMultiple = std::move(onPurchaseMultiple);
    Refresh();
}

void PrismWidgetController::Refresh()
{
    Price->SetText(CurrencyText::Spaced(Consumables::Types::SoftCurrency, _product->Price));
    if (_cardObject)
        Destroy(_cardObject);
    const auto card = ProductDisplay::CreateItemCard(_product, CardContainer, ProductDisplay::Lettering::Small);
    _cardObject = card.Object;
    _cardProduct = card.Card;

    // The open popup gets the new record and delegates, so that it does not go on selling from
    // those it was opened with.
    if (_cardProduct && OpenAbilityPopup && OpenAbilityPopup->GetProductId() == _product->Key)
        OpenAbilityPopup->RefreshShopPopup(_cardProduct, _product, _onPurchase, _onPurchaseMultiple);
}

void PrismWidgetController::OnPurchase()
{
    // _cardProduct is filled by Refresh, so Init has to precede the first tap.
    if (_cardProduct)
        OpenCardPopup();
    else
        OpenItemPopup();
}

void PrismWidgetController::OpenCardPopup() const
{
    // There is one shared reference for card popups. Without this call the next line would
    // overwrite it, and the older popup could no longer be closed through it.
    CloseCardPopup();
    OpenAbilityPopup = StoreUtilities::OpenCardPopup(_cardProduct);
    if (OpenAbilityPopup)
        OpenAbilityPopup->SetPrismProduct(_product, _onPurchase, _onPurchaseMultiple);
}

void PrismWidgetController::OpenItemPopup() const
{
    CloseItemPopup();
    const auto popup
        = WindowsManager::Open<StoreItemInfoController>(ConstantsManager::CM::STORE_ITEM_INFO_TEMPLATE, UILayer::POPUP);
    if (popup)
        popup->Init(_product, _onPurchase, _onPurchaseMultiple);
    // If the popup did not open, this stores an empty reference, and a later CloseItemPopup does
    // nothing.
    OpenPrismPopup = popup;
}

}  // namespace UI
