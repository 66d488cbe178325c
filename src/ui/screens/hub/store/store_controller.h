#pragma once

#include "client/data/model/store/prism_shop.h"
#include "client/data/model/store/product.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/hub/store/store_filter.h"

namespace UI {

/// The store: special offers, essence, emeralds, the daily prism shop and the event's shop, a tab each.
class StoreController : public WindowController, public IScrollViewDelegate {
public:
    using StoreFilter = UI::StoreFilter;

    static void Describe(base::Type<StoreController>& type);
    /// Opens the window on that tab.
    static void Open(StoreFilter filter);

    void Init(StoreFilter filter);
    /// Loads the catalogue anew. While a load is under way, its answer serves.
    void Refresh() override;
    void UpdatePrismCurrency();
    /// Redraws from the catalogue as it stands.
    void UpdateProducts();

    void FilterBySpecials();
    void FilterByEssence();
    void FilterByVault();
    void FilterByPrism();
    void FilterByRainbow();

    void OnRefreshPrismShop();
    void OnRefreshPrismShopWithVideo();
    void GoToEvent();

    void OnPurchaseProduct(const Ptr<Product>& product);
    void OnPurchasePrism(const Ptr<PrismShopItem>& item);
    void OnPurchaseMultiplePrism(const Ptr<PrismShopItem>& item);
    static void ShowPurchaseError();

    int CellCount() override;
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> ScrollView;
    Ref<engine::Text> Header;
    Ref<SceneObject> NoSpecialsContainer;
    /// Shown on the Vault's tab when the device's store is not available, which leaves the Vault empty.
    Ref<SceneObject> NoBillingContainer;
    /// Its children are all that belongs to the prism shop's tab alone.
    Ref<TimerWidgetController> ShopTimerWidget;
    Ref<engine::Text> RefreshCost;
    Ref<ButtonBaseController> SpecialsButton;
    Ref<ButtonBaseController> PrismsButton;
    Ref<ButtonBaseController> RainbowButton;
    Ref<ButtonBaseController> EmeraldsButton;
    Ref<ButtonBaseController> EssenceButton;
    Ref<ButtonBaseController> WatchVideoButton;
    Ref<TimerWidgetController> WatchVideoTimer;
    Ref<SceneObject> WatchVideoGroup;
    Ref<SceneObject> RainbowGroup;
    Ref<engine::Text> EventText;
    Ref<TimerWidgetController> EventTimer;
    Ref<ButtonBaseController> EventButton;
    Ref<engine::Text> PrismCurrency;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Delegate<> Reload() { return {this, &StoreController::Refresh}; }

    void CloseStalePopups() const;
    void ShowCurrentTab();
    void ShowTab(StoreFilter filter, std::string_view headerId);
    void RefreshButtons();
    void TogglePrismFilter(bool on, bool isRainbow);
    void ShowEventState();
    void ShowPrismShopTerms();
    void ShowRefreshCost();
    void ShowVideoRefresh();

    void OfferShortfall(const Ptr<Product>& product);
    void ReloadAfterPurchase(const std::string& productId);
    /// What follows the purchase of a prism shop item.
    Action ReturnTo(const Ptr<PrismShopItem>& item);
    void ScrollTo(int index);

    StoreFilter _filter = StoreFilter::Specials;
    /// Those of the last tab that was not the prism shop.
    List<Ptr<Product>> _products;
    Ptr<PrismShop> _prismShop;
    bool _gettingProducts = false;
};

}  // namespace UI

using UI::StoreController;
