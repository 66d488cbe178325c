/*
 * Carries out the purchases and paid or video refreshes that the player starts in the store
 * window. A path that finds the player unable to pay, or a video still resting, says so or offers
 * emeralds instead of sending a request. Catalogue purchases go to `ProductsManager` and load the
 * catalogue again after a success, while prism items go through `StoreUtilities` and come back by
 * way of `ReturnTo`.
 */
#include "base/format.h"
#include "client/client_error_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "core/game_events_manager.h"
#include "core/time_span_extension.h"
#include "progression/fyber_utils.h"
#include "progression/products_manager.h"
#include "ui/framework/windows/alert.h"
#include "ui/screens/hub/home/simple_tree_controller.h"
#include "ui/screens/hub/store/product_display.h"
#include "ui/screens/hub/store/store_controller.h"
#include "ui/screens/hub/store/store_utilities.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI {
namespace {

int Emeralds()
{
    return CurrentPlayer::Stat()->TotalPremiumCurrency();
}

/// Tells the player how a purchase went, and says whether it succeeded.
bool ReportPurchase(const Ptr<Product>& product, const Ptr<ResponseError>& error, const Ptr<ProductDropWrapper>& answer,
    int emeraldsBefore)
{
    // Drops decide before anything else: an answer that has them counts as a success, whatever
    // `error` holds.
    if (answer && !answer->Drops.IsEmpty()) {
        StoreUtilities::ShowPurchaseConfirmation(StoreUtilities::FlightsOf(product));
        return true;
    }
    if (!ProductDisplay::IsVideo(product->Category)) {
        StoreUtilities::ShowPurchaseError(error);
        GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::PRODUCT_PURCHASE_FAILED);
        return false;
    }
    // The reward for a video comes without drops.
    const bool wasRewarded = Emeralds() > emeraldsBefore;
    // The balance tells: 120 emeralds before and 125 now mean that the reward arrived, 120 and 120
    // that it did not. This needs the new balance to be in place by the time the answer is
    // handled.
    if (wasRewarded)
        StoreUtilities::ShowPurchaseConfirmation(FXFlyingType::EMERALDS);
    // A video that was closed or missing ends silently; a server that never confirmed the reward is told of.
    else if (error && !error->silent)
        ClientErrorManager::ShowErrorMessage(error->message);
    return wasRewarded;
}

/// A video that was watched not long ago cannot pay again until its token has cooled down. Saying so spares the player
/// a video that would earn nothing.
bool TellIfVideoIsResting(const Ptr<Product>& product)
{
    if (!ProductDisplay::IsVideo(ProductDisplay::EntryOf(product)->Category))
        return false;
    const Ptr<InventoryToken> token = FyberUtils::GetFyberEmeraldProductToken();
    if (!FyberUtils::IsOnCooldown(token))
        return false;
    // A whole second more, so that the word never says "00s" while the cooldown still runs.
    const double left = std::ceil(static_cast<double>(token->ExpiresAt) - CurrentPlayer::ServerTime());
    // With an expiry of 1000 and a server time of 999.6, `left` is 1 and not 0.4.
    Alert::Show({
        .Title = Localize("ID_STORE_VIDEO_RESTING_TITLE"),
        .Message
        = Format(Localize("ID_STORE_VIDEO_RESTING_TEXT"), GetFormattedTime(base::TimeSpan::FromSeconds(left), 2)),
        .UILayer = UILayer::POPUP,
    });
    return true;
}

void RefreshTreeAfter(const std::string& productId)
{
    if (productId != Tables()->Constants->GetPaidTreeSub())
        return;
    if (const auto tree = engine::FindComponent<SimpleTreeController>())
        tree->RefreshProductStatus();
}

}  // namespace

void StoreController::OnRefreshPrismShop()
{
    if (!_prismShop)
        return;
    // With a price of 50, a player with 50 emeralds goes on to the request, and one with 49 gets
    // the popup, whose delegate leads to the Vault.
    if (Emeralds() < _prismShop->RefreshPrice) {
        return UpsellPopupController::Open()->Init(UpsellState::BuyHardCurrency, true, _prismShop->RefreshPrice,
            Delegate<>(this, &StoreController::FilterByVault));
    }
    ProductsManager::Instance()->PayToRefreshPrismShop(
        BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<PrismShop> shop) {
            if (error || !shop || !IsAlive())
                return;
            // The answer is the new shop itself, so its expiry, price and cells are shown without
            // loading the catalogue again.
            _prismShop = shop;
            ShowPrismShopTerms();
            ScrollView->SetDirty();
        }));
}

void StoreController::OnRefreshPrismShopWithVideo()
{
    // Tested here as well as in `ShowVideoRefresh`, because the token may have changed since the
    // button was last drawn.
    if (!FyberUtils::IsFyberEnabled() || FyberUtils::IsOnCooldown(FyberUtils::GetFyberPrismShopResetToken()))
        return;
    ProductsManager::Instance()->RequestPrismRefreshAd(
        BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<ProductDropWrapper>) {
            if (error)
                FyberUtils::ShowFyberTransactionError();
            else if (IsAlive())
                Refresh();
        }));
}

void StoreController::OnPurchaseProduct(const Ptr<Product>& product)
{
    if (TellIfVideoIsResting(product))
        return;
    if (!product->IsIAP() && !ProductsManager::UserCanBuy(product))
        return OfferShortfall(product);

    // Has to be read before the request: `ReportPurchase` compares it with the balance after a
    // video.
    const int emeraldsBefore = Emeralds();
    ProductsManager::Instance()->BuyProduct(
        product, BusyUntil(this, [=, this](Ptr<ResponseError> error, Ptr<ProductDropWrapper> answer) {
            if (!ReportPurchase(product, error, answer, emeraldsBefore))
                return;
            GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::PRODUCT_PURCHASE_SUCCESSFUL);
            ReloadAfterPurchase(product->ID);
        }));
}

void StoreController::OfferShortfall(const Ptr<Product>& product)
{
    // The popup below is for buying emeralds, so a lack of prisms ends with an alert instead.
    if (product->CurrencyType == Consumables::Types::PrismCurrency)
        return Alert::Tell("ID_23_8_1_NOTENOUGHPRISMS_HEADER", "ID_23_8_1_NOTENOUGHPRISMS_TEXT");
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::PRODUCT_PURCHASE_FAILED);
    UpsellPopupController::Open()->Init(
        UpsellState::BuyHardCurrency, true, product, Delegate<>(this, &StoreController::FilterByVault));
}

void StoreController::ReloadAfterPurchase(const std::string& productId)
{
    // Sends its own request because `Refresh` may return early for a load that began before the
    // purchase, and has no step for scrolling back to the product.
    ProductsManager::Instance()->GetProductsAndPrismShop(
        BusyUntil(this, [=, this](Ptr<ResponseError> error, Ptr<StoreResponse>) {
            if (error)
                return;
            if (IsAlive()) {
                UpdateProducts();
                ScrollTo(_products.FindIndex([&](const auto& product) { return product->ID == productId; }));
            }
            // Stands outside the `IsAlive` check, because the tree is looked up on its own and is
            // refreshed even if this window has closed.
            RefreshTreeAfter(productId);
        }));
}

void StoreController::OnPurchasePrism(const Ptr<PrismShopItem>& item)
{
    StoreUtilities::OnPurchasePrism(item, true, ReturnTo(item));
}

void StoreController::OnPurchaseMultiplePrism(const Ptr<PrismShopItem>& item)
{
    StoreUtilities::OnPurchaseMultiplePrism(item, true, ReturnTo(item));
}

StoreController::Action StoreController::ReturnTo(const Ptr<PrismShopItem>& item)
{
    // Keeps the key and not the item, because `UpdateProducts` may take over a shop made of other
    // objects. It can also leave `_prismShop` null, hence the check after it. `BuyPrismItem` runs
    // this after a failed purchase too.
    return Delegate<>(this, [this, key = item->Key] {
        UpdateProducts();
        if (_prismShop)
            ScrollTo(_prismShop->Products.FindIndex([&](const auto& offer) { return offer->Key == key; }));
    });
}

void StoreController::ScrollTo(int index)
{
    // An item that is no longer listed gives a negative index, and the list then stays where it
    // is.
    if (index >= 0)
        ScrollView->ScrollToIndex(index, false);
}

void StoreController::ShowPurchaseError()
{
    StoreUtilities::ShowPurchaseError();
}

}  // namespace UI
