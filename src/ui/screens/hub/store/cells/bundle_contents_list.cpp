/*
 * Keeps the contents of one product and serves them to a scroll view as cells; ListContents
 * replaces the contents before it marks the list dirty, so that the redraw counts and reads the
 * new ones.
 */
#include "ui/screens/hub/store/cells/bundle_contents_list.h"

#include "client/data/constants/template_paths.h"
#include "ui/screens/hub/store/cells/store_bundle_cell_controller.h"
#include "ui/screens/hub/store/product_display.h"

namespace UI {

void BundleContentsList::ListContents(const Ptr<Product>& product, const Ref<ScrollView>& list)
{
    _bundleContents = ProductDisplay::ContentsOf(product);
    list->SetDirty();
}

std::string BundleContentsList::GetCellPath(int /*index*/)
{
    return ConstantsManager::CM::STORE_BUNDLE_CELL_TEMPLATE;
}

void BundleContentsList::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell.As<StoreBundleCellController>()->Init(_bundleContents[index], false);
}

}  // namespace UI
