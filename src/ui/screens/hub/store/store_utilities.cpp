/*
 * Buys prism shop items for soft currency and holds small helpers for confirmations, flying
 * effects, badges and labels. Both purchase functions lead to `BuyPrismItem`, which checks the
 * balance, sends the request and runs the caller's callback once the answer is in.
 */
#include "ui/screens/hub/store/store_utilities.h"

#include "base/format.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "progression/currency_text.h"
#include "progression/products_manager.h"
#include "ui/framework/badges/notifications_manager.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/screens/heroes/card_popups/card_popup_controller.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI::StoreUtilities {
namespace {

using Consumables::Types;

enum class Lot { One, Multiple };

void BuyPrismItem(const Ptr<PrismShopItem>& item, Lot lot, bool inStore, const Action& callback)
{
    // `lot` picks the price here and the request below; the two have to agree, or the balance
    // would be checked against the wrong price.
    const int price = lot == Lot::One ? item->Price : item->PriceMulti;
    if (CurrentPlayer::Stat()->SoftCurrency < price) {
        // Runs the whole purchase again, balance check included, so a player who is still short
        // gets the popup once more. It captures copies because it may run after this call has
        // returned.
        const auto retry = [=] { BuyPrismItem(item, lot, inStore, callback); };
        return UpsellPopupController::Open()->Init(UpsellState::UseOtherCurrency, inStore, price, retry);
    }

    const auto answer = [callback](Ptr<ResponseError> error, Ptr<PrismShop> shop) {
        HideBusy();
        if (error || !shop)
            ShowPurchaseError(error);
        // Runs after a failure as well, so a callback must not take it that the item was bought.
        if (callback)
            callback();
    };
    // Comes before the request, so that even an answer given at once finds the busy display up
    // when it hides it.
    ShowBusy();
    if (lot == Lot::One)
        ProductsManager::Instance()->BuyPrismShopItem(item, answer);
    else
        ProductsManager::Instance()->BuyMultiplePrismShopItems(item, answer);
}

}  // namespace

void ShowPurchaseConfirmation(const List<FXFlyingType>& flights)
{
    Alert::Show({.Title = Localize("ID_9_5_3_3_PURCHASE_CONFIRMATION_TITLE"),
        .Message = Localize("ID_9_5_3_3_PURCHASE_CONFIRMATION_BODY"),
        .PrefabName = ConstantsManager::CM::POPUP_CONFIRMATION,
        .UILayer = UILayer::POPUP});
    for (const FXFlyingType flight : flights)
        PlayFlight(flight);
}

void ShowPurchaseConfirmation(FXFlyingType flight)
{
    ShowPurchaseConfirmation(List<FXFlyingType>{flight});
}

void PlayFlight(FXFlyingType flight)
{
    if (flight != FXFlyingType::NONE && ITopBar::Current())
        ITopBar::Current()->PlayFlyFX(flight);
}

List<FXFlyingType> FlightsOf(const Ptr<Product>& product)
{
    constexpr std::pair<Types, FXFlyingType> Flights[]
        = {{Types::HardCurrency, FXFlyingType::EMERALDS}, {Types::SoftCurrency, FXFlyingType::ESSENCE}};
    List<FXFlyingType> flights;
    // Goes by the table and not by the items, so a currency adds one flight at most: two emerald
    // items and one of essence give EMERALDS, then ESSENCE. A product with neither gives an empty
    // list, and its confirmation plays no effect.
    for (const auto& [currency, flight] : Flights) {
        if (product->FeaturedItems.Find([&](const auto& item) { return item->Type == currency; }))
            flights.Add(flight);
    }
    return flights;
}

void OnPurchasePrism(const Ptr<PrismShopItem>& item, bool inStore, const Action& callback)
{
    BuyPrismItem(item, Lot::One, inStore, callback);
}

void OnPurchaseMultiplePrism(const Ptr<PrismShopItem>& item, bool inStore, const Action& callback)
{
    BuyPrismItem(item, Lot::Multiple, inStore, callback);
}

void MarkPrismShopSeen()
{
    const auto badges = NotificationsManager::Instance();
    const NotificationsManager::Entries entries = badges->GetNotificationsForType(NotificationType::PRISM_SHOP);
    // Walks a local list while the manager's entries are being written. Entries that hold no bool,
    // or are already false, are left as they are.
    for (const auto& [id, isNew] : entries) {
        if (isNew.Is<bool>() && isNew.As<bool>())
            badges->StoreNewNotification(NotificationType::PRISM_SHOP, id, false);
    }
}

Ref<CardPopupController> OpenCardPopup(const Ptr<ICard>& card)
{
    const auto popup = CardPopupController::Open(card->GetCardType());
    if (popup)
        popup->Init(card, true, {}, CardMode::STORE);
    // May be null when no popup was opened, so callers have to check it.
    return popup;
}

int ProductQuantity(const Ptr<Product>& product)
{
    // Counts the first featured item only; further items do not add to it.
    return product->FeaturedItems.IsEmpty() ? 0 : product->FeaturedItems.front()->Quantity;
}

std::string UseEmeraldsLabel(int emeralds)
{
    return Format("{0} {1} {2}", Localize("ID_BUTTON_USE"), CurrencyText::Icon(Types::HardCurrency), emeralds);
}

}  // namespace UI::StoreUtilities
