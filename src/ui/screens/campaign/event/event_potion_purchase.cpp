/*
 * Compares the price with the player's balance in the product's own currency, then opens the
 * upsell popup or requests the purchase. The busy overlay is raised only for a real request, and
 * the answer lowers it before anything else.
 */
#include "ui/screens/campaign/event/event_potion_purchase.h"

#include "client/client_manager.h"
#include "client/data/model/account/user_stat.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "progression/products_manager.h"
#include "progression/purchase_error.h"
#include "ui/framework/loading/busy.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI::EventPotionPurchase {

void Buy(const Ptr<Product>& product, std::function<void()> onBought)
{
    const int balance = ClientManager::Instance()->UserStat()->GetCurrency(product->CurrencyType);
    // A balance equal to the price is enough: with 50 in hand, 50 buys and 51 opens the upsell.
    if (product->Price > static_cast<float>(balance)) {
        GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::PRODUCT_PURCHASE_FAILED);
        UpsellPopupController::Open()->Init(UpsellState::BuyHardCurrency, false, product, {});
        return;
    }
    ShowBusy();
    ProductsManager::Instance()->BuyProduct(
        product, [onBought = std::move(onBought)](Ptr<ResponseError> error, Ptr<ProductDropWrapper> answer) {
            HideBusy();
            // An answer without drops counts as a failure even if `error` is null.
            if (!answer || answer->Drops.IsEmpty())
                return StoreUtilities::ShowPurchaseError(error);
            if (onBought)
                onBought();
        });
}

}  // namespace UI::EventPotionPurchase
