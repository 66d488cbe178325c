#pragma once

#include "client/data/model/store/product.h"
#include "client/data/tables/store/catalog_data.h"
#include "presentation/audio/audio_manager.h"
#include "progression/chests/treasure_config.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Button;
class Image;
}

class SimpleTreeController;

namespace UI {

class NewGachaController;

/// The banner of one gacha pack. It also sees a pull through, from the tap to the end of the reveal.
class NewGachaWidgetController : public ScrollViewCell {
public:
    static void Describe(base::Type<NewGachaWidgetController>& type);

    /// It sells the pack's first product.
    void Init(const Ptr<CatalogData>& pack, const Ref<NewGachaController>& gacha);
    bool Sells(std::string_view productId) const { return _product && _product->ID == productId; }
    void ToggleButton(bool on);

    /// A pull that is not free is confirmed first.
    void OnClick();
    void OnClickInfo();
    void OnSelect();
    /// Sends the banners away and pulls, if the player can pay.
    void OnPurchase();
    /// Buys at once, and reveals what it brings.
    void Pull();

    Ref<engine::Image> BannerIcon;
    Ref<engine::Text> Name;
    Ref<SceneObject> PriceObject;
    Ref<engine::Text> Price;
    Ref<SceneObject> FreeButton;
    Ref<SceneObject> FreeObject;
    Ref<engine::Text> FreeCount;
    Ref<TimerWidgetController> TimerController;
    Ref<engine::Button> BannerButton;

    // A template may lay these out; the price's own text carries the icon, and sales are not shown.
    Ref<engine::Image> PriceCurrencyIcon;
    Ref<SceneObject> SaleObject;
    Ref<engine::Image> SaleCurrencyIcon;
    Ref<engine::Text> PrevPrice;
    Ref<engine::Text> SalePrice;

private:
    void ShowPrice();
    void ShowTimer();

    void LeaveAndPull();
    /// The tutorial has a product of its own, which may be missing.
    Ptr<Product> ProductToBuy() const;
    void OnBought(const Ptr<ProductDropWrapper>& answer);
    void Reveal(const List<Ptr<ProductDrop>>& drops);
    void OnRewardRevealed(const Ptr<TreasureConfig>& reward, int index);
    void OnRevealComplete();

    Ptr<CatalogData> _pack;
    List<Ptr<Product>> _products;
    Ref<NewGachaController> _gacha;
    Ptr<Product> _product;
    int _revealLoop = AudioManager::NoSound;
    bool _isFree = false;
    Ref<SimpleTreeController> _tree;
};

}  // namespace UI

using UI::NewGachaWidgetController;
