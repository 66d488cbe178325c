#pragma once

#include "client/data/model/store/product.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/hub/store/upsell_currency_popup.h"

namespace UI {

/// The popup for a player who is short of essence or emeralds. It shows one of its two faces.
class UpsellPopupController : public WindowController {
public:
    using UpsellState = UI::UpsellState;

    static void Describe(base::Type<UpsellPopupController>& type);
    /// `UpsellPopupController::Open()->Init(UpsellState::UseOtherCurrency, false, cost, Keep(this, retry))`.
    static Ref<UpsellPopupController> Open();

    /// `onComplete` runs only once the missing essence has been bought. `inStore` says that the store is open below.
    void Init(UpsellState state, bool inStore, int cost, Action onComplete);
    void Init(UpsellState state, bool inStore, const Ptr<Product>& product, Action onComplete);

    void ShowGoToStore();
    void OnStoreButtonClick();
    void UpsellComplete();

    Ref<UI::UpsellPopup> GoToStorePopup;
    Ref<UpsellCurrencyPopup> UpsellPopup;
    Ref<engine::Text> EmeraldsAmount;

private:
    void Begin(UpsellState state, bool inStore, Consumables::Types currency, int cost, Action onComplete);

    UpsellState _currentState = UpsellState::UseOtherCurrency;
    Ptr<Product> _incomingProduct;
    Action _onCompleteCallback;
    bool _inStore = false;
};

}  // namespace UI

using UI::UpsellPopupController;
