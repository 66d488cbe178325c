#pragma once

#include "client/data/model/store/product.h"
#include "client/response_error.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

class DailyMessageBundleView;
class EventMessageBundleView;
class FreeProductDisplayController;
class PrismShopScrollViewController;
class ToggleImageWidgetController;

/// The message of the day: a page for each piece of news and each bundle on offer, and last the prism shop.
class DailyMessageController : public WindowController {
public:
    static void Describe(base::Type<DailyMessageController>& type);

    /// Keeps the page, unless there are too few left.
    void Refresh() override;
    void NextItem() { UpdateCurrentIndex(_currentIndex < _maxIndex ? _currentIndex + 1 : 0); }
    void PreviousItem() { UpdateCurrentIndex(_currentIndex > 0 ? _currentIndex - 1 : _maxIndex); }
    void UpdateCurrentIndex(int index);

    void OnPurchaseProduct(const Ptr<Product>& product);
    void GoToStore();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;

private:
    void CreateToggles();
    void DisplayCurrent();
    void FinishPurchase(
        const Ptr<Product>& product, const Ptr<ResponseError>& error, const Ptr<ProductDropWrapper>& answer);

    Ref<PrismShopScrollViewController> _PrismShopView;
    Ref<DailyMessageBundleView> _BundleView;
    Ref<EventMessageBundleView> _MessageView;
    Ref<SceneObject> _togglePipsGroup;
    Ref<FreeProductDisplayController> _FreeBronzeController;
    Ref<FreeProductDisplayController> _FreeSilverController;
    List<Ref<SceneObject>> _HideWhenSingleItem;

    List<Ref<ToggleImageWidgetController>> _toggleImageWidgets;
    List<Ptr<Product>> _specials;
    int _currentIndex = 0;
    /// The prism shop's page.
    int _maxIndex = 0;
    /// Another window covers this one.
    bool _inStore = false;
};

}  // namespace UI

using UI::DailyMessageController;
