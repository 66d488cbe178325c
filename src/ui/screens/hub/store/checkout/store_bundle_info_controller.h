#pragma once

#include "ui/screens/hub/store/cells/bundle_contents_list.h"
#include "ui/screens/hub/store/checkout/store_checkout_info_controller.h"

namespace UI {

/// Sells a bundle or a subscription, and lists what is in it.
class StoreBundleInfoController : public StoreCheckoutInfoController, public BundleContentsList {
public:
    static void Describe(base::Type<StoreBundleInfoController>& type);

    void SetupPopup() override;

protected:
    void OnCreated() override;

private:
    Ref<ScrollView> _ContentsScrollView;
    Ref<engine::Text> _ProductInfoText;
};

}  // namespace UI

using UI::StoreBundleInfoController;
