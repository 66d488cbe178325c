/*
 * Loads, refreshes and buys from the prism shop. The answers to all four requests pass through
 * UpdatePrismShop, which keeps the shop and its badge current, on their way to the caller's
 * callback. Purchases also grant the item and broadcast their success.
 */
#include "base/keep.h"
#include "client/data/consumables.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "progression/products_manager.h"
#include "ui/framework/badges/notifications_manager.h"

namespace {

using QEL::Client::Service::After;

void Apply(const Ptr<PrismShopItem>& item, const std::string& source)
{
    Consumables::UpdateClientWithDrops(List<Ptr<ProductDrop>>{item}, source);
}

}  // namespace

void ProductsManager::UpdatePrismShop(const Ptr<::PrismShop>& shop)
{
    // An answer without a shop leaves the last one in place.
    if (!shop)
        return;
    _prismShop = shop;

    const auto badges = NotificationsManager::Instance();
    // The expiry identifies a rotation: an ExpiresAt of 500 gives "PRISM_SHOP_500". A later answer
    // with the same expiry finds a bool stored, be it true or false, and raises no second badge.
    const std::string rotation = fmt::format("PRISM_SHOP_{}", shop->ExpiresAt);
    if (badges->GetNotificationForID(NotificationType::PRISM_SHOP, rotation).Is<bool>())
        return;
    // Removal goes by type, so it must come first, or it would take the new badge too.
    badges->RemoveAllNotifications(NotificationType::PRISM_SHOP);
    badges->StoreNewNotification(NotificationType::PRISM_SHOP, rotation, true);
}

void ProductsManager::GetPrismShop(PrismShopCompletion callback)
{
    Service()->GetPrismShop(PrismCallback(callback));
}

void ProductsManager::PayToRefreshPrismShop(PrismShopCompletion callback)
{
    Service()->PayToRefreshPrismShop(PrismCallback(callback));
}

void ProductsManager::BuyPrismShopItem(const Ptr<PrismShopItem>& item, PrismShopCompletion callback)
{
    Service()->BuyPrismShopItem(item, PrismPurchaseCallback([item] { Apply(item, "prismshop_buy"); }, callback));
}

void ProductsManager::BuyMultiplePrismShopItems(const Ptr<PrismShopItem>& item, PrismShopCompletion callback)
{
    const auto apply = [item] {
        // Set on the caller's own item, which the lambda shares, so that Apply grants the multiple
        // amount.
        item->Quantity = Tables()->Constants->GetPrismShopBuyMultipleAmount();
        Apply(item, "prismshop_multiplebuy");
    };
    Service()->BuyMultiplePrismShopItems(item, PrismPurchaseCallback(apply, callback));
}

ProductsManager::PrismShopCompletion ProductsManager::PrismCallback(PrismShopCompletion callback)
{
    return After<::PrismShop>(Keep(this, &ProductsManager::UpdatePrismShop), std::move(callback));
}

ProductsManager::PrismShopCompletion ProductsManager::PrismPurchaseCallback(
    std::function<void()> applyItem, PrismShopCompletion callback)
{
    return [done = After(applyItem, PrismCallback(callback))](Ptr<ResponseError> error, Ptr<::PrismShop> shop) {
        // The chain gets failures as well as successes. Only a success is broadcast, after the
        // chain has been called.
        done(error, shop);
        if (!error)
            GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::PRODUCT_PURCHASE_SUCCESSFUL);
    };
}
