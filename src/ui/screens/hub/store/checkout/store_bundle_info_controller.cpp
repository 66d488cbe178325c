/*
 * Extends the checkout popup with a description and a scrolling list of the product's contents.
 * The list gets its delegate once, on creation; SetupPopup later fills it for the product at hand.
 */
#include "ui/screens/hub/store/checkout/store_bundle_info_controller.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/screens/hub/store/product_display.h"

namespace UI {

void StoreBundleInfoController::Describe(base::Type<StoreBundleInfoController>& type)
{
    type.Base<StoreCheckoutInfoController>()
        .Field("_ContentsScrollView", &StoreBundleInfoController::_ContentsScrollView)
        .Field("_ProductInfoText", &StoreBundleInfoController::_ProductInfoText);
}

void StoreBundleInfoController::OnCreated()
{
    StoreCheckoutInfoController::OnCreated();
    _ContentsScrollView->SetDelegate(this);
}

void StoreBundleInfoController::SetupPopup()
{
    // The base writes the usual price label first, so that an active subscription can replace it
    // below. In the other order the price would win and hide that it is already bought.
    StoreCheckoutInfoController::SetupPopup();
    _ProductInfoText->SetText(ProductDisplay::EntryOf(_product)->GetLocalizedProductDesc());
    if (_product->IsSubscriptionActive()) {
        ShowBuyButton(Localize("ID_SUBSCRIPTION_PURCHASED"));
        if (_BuyButton)
            _BuyButton->SetState(ButtonState::DISABLED);
    }
    ListContents(_product, _ContentsScrollView);
}

}  // namespace UI
