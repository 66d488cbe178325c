/*
 * Supplies the checkout step for a product cell, passing on the cell's product and purchase
 * callback to a new popup.
 */
#include "ui/screens/hub/store/cells/store_widget_controller.h"

#include "base/type.h"
#include "ui/screens/hub/store/checkout/store_checkout_info_controller.h"

namespace UI {

void StoreWidgetController::Describe(base::Type<StoreWidgetController>& type)
{
    type.Base<ProductCell>();
}

void StoreWidgetController::OpenCheckout()
{
    StoreCheckoutInfoController::Open(_product, _onPurchase);
}

}  // namespace UI
