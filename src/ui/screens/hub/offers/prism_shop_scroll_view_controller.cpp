/*
 * Feeds the items of the prism shop to a scroll view, one cell for each product. UpdateProducts
 * takes the current shop from ProductsManager and marks the list dirty, which makes the view ask
 * again for its cells. Each cell gets the two purchase handlers of this class, and these pass
 * UpdateProducts on as the callback of the purchase.
 */
#include "ui/screens/hub/offers/prism_shop_scroll_view_controller.h"

#include "base/type.h"
#include "client/client_error_manager.h"
#include "client/data/constants/template_paths.h"
#include "progression/products_manager.h"
#include "ui/screens/hub/store/cells/prism_widget_controller.h"
#include "ui/screens/hub/store/store_utilities.h"

namespace UI {

void PrismShopScrollViewController::Describe(base::Type<PrismShopScrollViewController>& type)
{
    type.Base<Component>().Field("ScrollView", &PrismShopScrollViewController::ScrollView);
}

void PrismShopScrollViewController::UpdateProducts()
{
    if (PrismWidgetController::IsCardPopupStale(_prismShop))
        PrismWidgetController::CloseCardPopup();
    _prismShop = ProductsManager::Instance()->PrismShop();
    // No shop and an empty shop both count 0 cells. Either one shows the error, and the list is
    // then neither redrawn nor marked as seen.
    if (CellCount() == 0)
        return ClientErrorManager::ShowErrorMessage("ID_ERROR_PROCESSING_REQUEST");
    ScrollView->SetDirty();
    StoreUtilities::MarkPrismShopSeen();
}

void PrismShopScrollViewController::OnPurchasePrism(const Ptr<PrismShopItem>& item)
{
    StoreUtilities::OnPurchasePrism(item, false, Delegate<>(this, &PrismShopScrollViewController::UpdateProducts));
}

void PrismShopScrollViewController::OnPurchasePrismMultiple(const Ptr<PrismShopItem>& item)
{
    StoreUtilities::OnPurchaseMultiplePrism(
        item, false, Delegate<>(this, &PrismShopScrollViewController::UpdateProducts));
}

std::string PrismShopScrollViewController::GetCellPath(int /*index*/)
{
    return ConstantsManager::CM::DAILY_WIDGET_TEMPLATE;
}

void PrismShopScrollViewController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // An index beyond the current products leaves the cell untouched. The check also covers a null
    // _prismShop, for which CellCount is 0.
    if (index < CellCount()) {
        cell.As<PrismWidgetController>()->Init(_prismShop->Products[index],
            {this, &PrismShopScrollViewController::OnPurchasePrism},
            {this, &PrismShopScrollViewController::OnPurchasePrismMultiple});
    }
}

}  // namespace UI
