#include "progression/purchase_error.h"

#include "ui/framework/windows/alert.h"

namespace UI::StoreUtilities {

void ShowPurchaseError()
{
    Alert::Tell("ID_9_5_3_3_PURCHASE_ERROR_TITLE", "ID_9_5_3_3_PURCHASE_ERROR_BODY");
}

}  // namespace UI::StoreUtilities
