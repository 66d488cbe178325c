/*
 * Decides which of two faces a player short of currency sees, and carries out what that face's
 * button asks for. Both Init overloads end in Begin, which goes straight to the store face or sets
 * up the essence face. The essence face reports back through ShowGoToStore when emeralds are short
 * too, or through UpsellComplete after a purchase.
 */
#include "ui/screens/hub/store/upsell_popup_controller.h"

#include "base/numbers.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "ui/screens/hub/store/store_controller.h"

namespace UI {

void UpsellPopupController::Describe(base::Type<UpsellPopupController>& type)
{
    type.Base<WindowController>()
        .Field("GoToStorePopup", &UpsellPopupController::GoToStorePopup)
        .Field("UpsellPopup", &UpsellPopupController::UpsellPopup)
        .OptionalField("EmeraldsAmount", &UpsellPopupController::EmeraldsAmount);
}

Ref<UpsellPopupController> UpsellPopupController::Open()
{
    return WindowsManager::Open<UpsellPopupController>(ConstantsManager::CM::UPSELL_POPUP_TEMPLATE, UILayer::POPUP);
}

void UpsellPopupController::Init(UpsellState state, bool inStore, int cost, Action onComplete)
{
    Begin(state, inStore, Consumables::Types::SoftCurrency, cost, std::move(onComplete));
}

void UpsellPopupController::Init(UpsellState state, bool inStore, const Ptr<Product>& product, Action onComplete)
{
    _incomingProduct = product;
    Begin(state, inStore, product->CurrencyType, base::ToInt(product->Price), std::move(onComplete));
}

void UpsellPopupController::Begin(
    UpsellState state, bool inStore, Consumables::Types currency, int cost, Action onComplete)
{
    _currentState = state;
    _inStore = inStore;
    _onCompleteCallback = std::move(onComplete);

    const Ptr<UserStat> stat = CurrentPlayer::Stat();
    if (EmeraldsAmount)
        EmeraldsAmount->SetText(std::to_string(stat->TotalPremiumCurrency()));
    // Without a conversion rate the essence face could not work out a price, so the store face
    // stands in for it.
    if (state == UpsellState::BuyHardCurrency || !UpsellCurrencyPopup::CanConvert())
        return ShowGoToStore();

    UpsellPopup->Object()->SetActive(true);
    // The balance minus the cost is negative for a player who is short, and abs turns it into the
    // shortfall: 380 essence against a cost of 500 gives 120. The caller must have found the
    // shortfall already, because a surplus would look the same.
    UpsellPopup->Init(this, state, currency, std::abs(stat->SoftCurrency - cost), _onCompleteCallback);
}

void UpsellPopupController::ShowGoToStore()
{
    _currentState = UpsellState::BuyHardCurrency;
    // The amount is 0 because this face's texts do not mention one. Its button gets
    // OnStoreButtonClick instead of the caller's action, which is for a completed purchase only.
    GoToStorePopup->Init(this, _currentState, Consumables::Types::HardCurrency, 0,
        Delegate<>(this, &UpsellPopupController::OnStoreButtonClick));
    GoToStorePopup->Object()->SetActive(true);
}

void UpsellPopupController::OnStoreButtonClick()
{
    ShowBusy();
    // With the store already open below, it is only switched to the vault instead of being opened
    // a second time.
    if (!_inStore) {
        AudioManager::PlaySound("hub_store");
        StoreController::Open(StoreFilter::Vault);
    } else if (const auto store = engine::FindComponent<StoreController>()) {
        store->Init(StoreFilter::Vault);
    }
    Close();
    HideBusy();
}

void UpsellPopupController::UpsellComplete()
{
    // Runs a local copy, which stays valid even if the action gives this popup a new callback.
    if (const Action onComplete = _onCompleteCallback)
        onComplete();
    Close();
}

}  // namespace UI
