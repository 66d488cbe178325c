/*
 * Declares a component that presents one product at a time and passes a wish to buy it on to the
 * checkout.
 */
#pragma once

#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/screens/hub/store/cells/bundle_contents_list.h"

namespace engine {
class Image;
}

namespace UI {

class AbilityCardView;

/// The page of the message of the day that offers a bundle.
class DailyMessageBundleView : public Component, public BundleContentsList {
public:
    static void Describe(base::Type<DailyMessageBundleView>& type);

    void Init(const Ptr<Product>& product, Delegate<Ptr<Product>> onPurchase, const Delegate<>& onTimerEnd);
    void BuyCurrentProduct();

    Ref<SceneObject> PromoTextObject;
    Ref<engine::Text> PromoText;

protected:
    // Set once at creation, so the scroll view keeps this object as its delegate however many
    // products Init is given.
    void OnCreated() override { _ContentsScrollView->SetDelegate(this); }

private:
    Ref<ScrollView> _ContentsScrollView;
    Ref<engine::Image> _BundleImage;
    Ref<engine::Text> _BundleTitle;
    Ref<engine::Text> _BundlePrice;
    Ref<TimerWidgetController> _Timer;
    Ref<SceneObject> _CardViewContainer;
    Ref<AbilityCardView> _CardView;

    // Each Init replaces both, so a purchase concerns the bundle shown last.
    Ptr<Product> _product;
    Delegate<Ptr<Product>> _onPurchase;
};

}  // namespace UI
