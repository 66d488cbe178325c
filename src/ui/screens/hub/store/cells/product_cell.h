#pragma once

#include "client/data/model/store/product.h"
#include "client/data/tables/store/catalog_data.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"
#include "ui/framework/widgets/text/sale_text_controller.h"

namespace engine {
class Image;
}

namespace UI {

class AbilityCardView;

/// The base of the store's cells for one product of the catalogue: its name, picture, price and timers.
class ProductCell : public ScrollViewCell {
public:
    static void Describe(base::Type<ProductCell>& type);
    static bool InAppPurchaseAvailable();

    /// `onTimerEnd` runs when one of its countdowns ends. Both callbacks may be empty.
    void Init(const Ptr<Product>& product, Delegate<Ptr<Product>> onPurchase, const Delegate<>& onTimerEnd);
    virtual void Refresh() = 0;
    /// Opens the popup in which the product is bought. A video needs none.
    void OnPurchase();

    Ref<engine::Text> Name;
    Ref<SaleTextController> Price;
    /// The amount of a currency; other products describe themselves in `BundleDescription`.
    Ref<SaleTextController> Description;
    Ref<engine::Image> Icon;
    Ref<TimerWidgetController> Timer;
    Ref<TimerWidgetController> CooldownTimer;
    Ref<engine::Text> BundleDescription;
    Ref<SceneObject> CardViewContainer;
    Ref<AbilityCardView> CardView;
    /// Where the card is drawn too small for its words, it shows as a picture: the cell names it and says what it is.
    bool CardAsPicture = false;
    /// Marks an offer that can be had only once.
    Ref<SceneObject> MessageObject;
    Ref<SceneObject> PromoTextObject;
    Ref<engine::Text> PromoText;
    /// Only a look: the whole cell takes the tap, so one on a disabled button still gets its answer.
    Ref<ButtonBaseController> ButtonController;

protected:
    virtual void OpenCheckout() = 0;

    /// Draws the product from its catalogue entry. The holder is shown when the picture is a card.
    void ShowEntry(const Ref<SceneObject>& cardHolder);
    void ShowButtonState();

    Ptr<Product> _product;
    Delegate<Ptr<Product>> _onPurchase;

private:
    void ShowCooldown(const Delegate<>& onEnd);
    void ShowDescription(const CatalogData& entry, const Ptr<Product>& original);
    void ShowPrice(const CatalogData& entry, const Ptr<Product>& original);
};

}  // namespace UI
