#pragma once

#include "client/data/model/store/product.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

/// Makes a component the delegate of a list of what a bundle holds.
class BundleContentsList : public IScrollViewDelegate {
public:
    int CellCount() override { return _bundleContents.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

protected:
    void ListContents(const Ptr<Product>& product, const Ref<ScrollView>& list);

private:
    List<Ptr<ProductDrop>> _bundleContents;
};

}  // namespace UI
