/*
 * Draws a product of the event shop as a bundle or as the card of its single item, and sends a
 * purchase to the matching popup. ProductCell::Init calls Refresh, which prepares the quantity and
 * the purchase delegate and then takes one of the two branches. The single item branch records the
 * item's type and card, and OpenCheckout reads them on a later tap, so Refresh has to come first.
 */
#include "ui/screens/hub/store/cells/event_store_widget_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/consumables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "progression/products_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/screens/heroes/card_popups/card_popup_controller.h"
#include "ui/screens/hub/heroes/character_info_popup_controller.h"
#include "ui/screens/hub/store/checkout/store_item_info_controller.h"
#include "ui/screens/hub/store/product_display.h"
#include "ui/screens/hub/store/store_utilities.h"

namespace UI {

namespace CM = ConstantsManager::CM;
using Consumables::Types;

void EventStoreWidgetController::Describe(base::Type<EventStoreWidgetController>& type)
{
    type.Base<ProductCell>().Field("BGImageBundle", &EventStoreWidgetController::BGImageBundle);
}

void EventStoreWidgetController::Refresh()
{
    _productQty = StoreUtilities::ProductQuantity(_product);
    // The item popups hand back an IGenericProduct, while _onPurchase wants a Product, so the
    // wrapper casts. It captures a copy of the delegate as it is now and must be rebuilt when
    // _onPurchase changes.
    _onPurchaseGeneric = [buy = _onPurchase](const Ptr<IGenericProduct>& product) { buy(product.As<Product>()); };
    // Done before the branch, because a bundle creates no card that would take the place of an old
    // one.
    if (_cardObject)
        Destroy(_cardObject);

    BGImageBundle->SetActive(IsBundle());
    Name->Object()->SetActive(IsBundle());
    if (IsBundle())
        RefreshBundle();
    else
        RefreshSingleItem();
}

void EventStoreWidgetController::RefreshBundle()
{
    ShowEntry(CardView->Object());
}

void EventStoreWidgetController::RefreshSingleItem()
{
    // The item's own card replaces these parts. Some of them are optional fields, hence the null
    // check.
    for (const Ref<Component>& part : List<Ref<Component>>{Description, BundleDescription, Icon, CardView}) {
        if (part)
            part->Object()->SetActive(false);
    }
    const std::string price = ProductsManager::FormatPrice(_product);
    // Three pieces at a price of "500" read "x3 500"; a single piece shows the price alone.
    Price->SetText(_productQty > 1 ? Format("x{0} {1}", _productQty, price) : price);
    ShowButtonState();

    const Ptr<ProductDrop> item = GetProductTypeAndId();
    const auto card = ProductDisplay::CreateItemCard(item, CardViewContainer, ProductDisplay::Lettering::Small);
    _productType = item->Type;
    _cardObject = card.Object;
    _cardProduct = card.Card;
}

// A recipe for which a character drop is found yields that drop, and anything else yields the
// featured item itself. It needs at least one featured item; Refresh and OpenCheckout get here
// only when there is exactly one.
Ptr<ProductDrop> EventStoreWidgetController::GetProductTypeAndId() const
{
    const Ptr<ProductDrop> item = _product->FeaturedItems.front();
    const auto hero = item->Type == Types::Recipe ? Consumables::GetCharacterDropFromRecipe(item->Key) : nullptr;
    return hero ? hero : item;
}

// The bundle test has to come first: RefreshBundle does not reset _productType, which may still
// hold the type of an earlier single item.
void EventStoreWidgetController::OpenCheckout()
{
    if (IsBundle())
        StoreCheckoutInfoController::Open(CM::STORE_BUNDLE_INFO_TEMPLATE, _product, _onPurchase);
    else if (_productType == Types::Ability)
        OnBuyICard();
    else if (_productType == Types::Character)
        OnBuyCharacterItem();
    else
        OnBuyItem();
}

void EventStoreWidgetController::OnBuyICard()
{
    if (const auto popup = StoreUtilities::OpenCardPopup(_cardProduct))
        popup->SetProduct(_product, _onPurchaseGeneric, _productQty);
}

void EventStoreWidgetController::OnBuyCharacterItem()
{
    // The key is taken from the converted drop and not from the featured item, whose key may be
    // that of a recipe.
    const Ptr<Character> hero = CharacterManager::Instance()->GetCharacterByID(GetProductTypeAndId()->Key);
    if (const auto popup
        = WindowsManager::Open<CharacterInfoPopupController>(CM::ENEMY_INFO_POPUP_TEMPLATE, UILayer::POPUP))
        popup->InitStoreView(hero, _product, _onPurchaseGeneric);
}

void EventStoreWidgetController::OnBuyItem()
{
    if (const auto popup = WindowsManager::Open<StoreItemInfoController>(CM::STORE_ITEM_INFO_TEMPLATE, UILayer::POPUP))
        popup->Init(_product, _onPurchaseGeneric, _product->CurrencyType == Types::PrismCurrency);
}

}  // namespace UI
