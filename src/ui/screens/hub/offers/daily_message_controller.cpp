/*
 * Pages through the current offers, with the shop as the last page. Refresh is the centre: it
 * reads the offers, limits the page index, rebuilds the pips and displays the page. It runs at the
 * start, when the window is uncovered, when an offer's timer ends and after a purchase. Purchases
 * go from OnPurchaseProduct through a reload of the product list to FinishPurchase, so the pages
 * are rebuilt after the reload. The page index must stay a valid index of the pips.
 */
#include "ui/screens/hub/offers/daily_message_controller.h"

#include "base/text.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/current_player.h"
#include "core/game_events_manager.h"
#include "presentation/audio/audio_manager.h"
#include "progression/products_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/toggle_image_widget_controller.h"
#include "ui/screens/hub/offers/daily_message_bundle_view.h"
#include "ui/screens/hub/offers/event_message_bundle_view.h"
#include "ui/screens/hub/offers/free_product_display_controller.h"
#include "ui/screens/hub/offers/prism_shop_scroll_view_controller.h"
#include "ui/screens/hub/store/product_display.h"
#include "ui/screens/hub/store/store_controller.h"
#include "ui/screens/hub/store/store_utilities.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI {
namespace {

bool IsMessage(const Ptr<Product>& product)
{
    return base::Contains(product->ID, "motd_");
}

/// The timer of an offer that is over would expire as soon as it is shown, and ask for it to be shown again.
bool DeservesPage(const Ptr<Product>& product)
{
    // An ExpiresAt of 0 means no end. With an end at 5000 the offer is dropped from server time
    // 5000 on.
    const bool isOver = product->ExpiresAt > 0 && product->ExpiresAt <= CurrentPlayer::ServerTime();
    return !isOver && (IsMessage(product) || ProductDisplay::IsBundle(product));
}

}  // namespace

void DailyMessageController::Describe(base::Type<DailyMessageController>& type)
{
    using Self = DailyMessageController;
    type.Base<WindowController>()
        .Field("_PrismShopView", &Self::_PrismShopView)
        .Field("_BundleView", &Self::_BundleView)
        .Field("_MessageView", &Self::_MessageView)
        .Field("_togglePipsGroup", &Self::_togglePipsGroup)
        .Field("_FreeBronzeController", &Self::_FreeBronzeController)
        .Field("_FreeSilverController", &Self::_FreeSilverController)
        .Field("_HideWhenSingleItem", &Self::_HideWhenSingleItem)
        .Method("NextItem", &Self::NextItem)
        .Method("PreviousItem", &Self::PreviousItem)
        .Method("GoToStore", &Self::GoToStore);
}

void DailyMessageController::OnCreated()
{
    WindowController::OnCreated();
    AudioManager::PlaySound("ui_chain_drop");
}

void DailyMessageController::OnStarted()
{
    WindowController::OnStarted();
    Refresh();
}

void DailyMessageController::Tick()
{
    // Refreshes once, in the first tick in which the window is on top again, since offers may have
    // changed while another window covered it.
    const bool wasCovered = std::exchange(_inStore, !TopMostWindow());
    if (wasCovered && !_inStore)
        Refresh();
}

void DailyMessageController::Refresh()
{
    _specials = ProductsManager::Instance()->GetSpecials(true).FindAll(DeservesPage);
    _maxIndex = _specials.Count();
    // With three offers the pages are 0 to 3 and the shop is 3. If one offer goes, page 3 becomes
    // 2, which is the shop again, while pages 0 to 2 keep their number.
    _currentIndex = std::min(_currentIndex, _maxIndex);
    CreateToggles();
    DisplayCurrent();
    _FreeBronzeController->Init(FreeProductDisplayController::Type::GACHA_BRONZE);
    _FreeSilverController->Init(FreeProductDisplayController::Type::GACHA_SILVER);
}

void DailyMessageController::CreateToggles()
{
    for (const auto& pip : std::exchange(_toggleImageWidgets, {}))
        Destroy(pip->Object());
    for (const auto& part : _HideWhenSingleItem)
        part->SetActive(_maxIndex != 0);
    // Makes one pip more than there are offers, for the shop; even without offers there is one, so
    // DisplayCurrent has a pip to switch on.
    for (int page = 0; page <= _maxIndex; ++page) {
        _toggleImageWidgets.Add(UIManager::Create<ToggleImageWidgetController>(
            ConstantsManager::CM::TOGGLE_PIP_TEMPLATE, _togglePipsGroup));
    }
}

void DailyMessageController::UpdateCurrentIndex(int index)
{
    // The old pip must be switched off before the index moves, as DisplayCurrent only switches on.
    _toggleImageWidgets[_currentIndex]->Toggle(false);
    _currentIndex = index;
    DisplayCurrent();
}

void DailyMessageController::DisplayCurrent()
{
    _toggleImageWidgets[_currentIndex]->Toggle(true);
    const Ptr<Product> offer = _specials.HasIndex(_currentIndex) ? _specials[_currentIndex] : nullptr;
    const bool isMessage = offer && IsMessage(offer);
    // The views are switched before the chosen one is filled: EventMessageBundleView skips its
    // fade for a picture that arrives while it is inactive.
    _PrismShopView->Object()->SetActive(!offer);
    _MessageView->Object()->SetActive(isMessage);
    _BundleView->Object()->SetActive(offer && !isMessage);

    const Delegate<> refresh(this, &DailyMessageController::Refresh);
    if (!offer)
        _PrismShopView->UpdateProducts();
    else if (isMessage)
        _MessageView->Init(offer, refresh);
    else
        _BundleView->Init(offer, {this, &DailyMessageController::OnPurchaseProduct}, refresh);
}

void DailyMessageController::OnPurchaseProduct(const Ptr<Product>& product)
{
    // Only products that are not IAP are put to UserCanBuy; on a refusal the player gets the
    // upsell that leads to the vault, and no purchase starts.
    if (!product->IsIAP() && !ProductsManager::UserCanBuy(product)) {
        return UpsellPopupController::Open()->Init(
            UpsellState::BuyHardCurrency, false, product, [] { StoreController::Open(StoreFilter::Vault); });
    }
    ShowBusy();
    ProductsManager::Instance()->BuyProduct(
        product, Keep(this, [=, this](Ptr<ResponseError> error, Ptr<ProductDropWrapper> answer) {
            // A failed purchase reloads the list too, and the reload's own result is ignored,
            // since FinishPurchase reports only on the purchase.
            ProductsManager::Instance()->GetProductsList(
                BusyUntil(this, [=, this](const std::optional<ProductsManager::ProductList>&) {
                    FinishPurchase(product, error, answer);
                }));
        }));
}

void DailyMessageController::FinishPurchase(
    const Ptr<Product>& product, const Ptr<ResponseError>& error, const Ptr<ProductDropWrapper>& answer)
{
    if (answer && !answer->Drops.IsEmpty()) {
        StoreUtilities::ShowPurchaseConfirmation(StoreUtilities::FlightsOf(product));
        GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::PRODUCT_PURCHASE_SUCCESSFUL);
    } else {
        GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::PRODUCT_PURCHASE_FAILED);
        StoreUtilities::ShowPurchaseError(error);
    }
    // The window may have been closed while the requests ran.
    if (IsAlive())
        Refresh();
}

void DailyMessageController::GoToStore()
{
    StoreController::Open(StoreFilter::Prism);
}

}  // namespace UI
