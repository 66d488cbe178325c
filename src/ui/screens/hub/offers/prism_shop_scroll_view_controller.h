#pragma once

#include "client/data/model/store/prism_shop.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

/// The prism shop as a list of its own, outside the store.
class PrismShopScrollViewController : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<PrismShopScrollViewController>& type);

    /// Redraws from the prism shop as it stands.
    void UpdateProducts();
    void OnPurchasePrism(const Ptr<PrismShopItem>& item);
    void OnPurchasePrismMultiple(const Ptr<PrismShopItem>& item);

    int CellCount() override { return _prismShop ? _prismShop->Products.Count() : 0; }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> ScrollView;

protected:
    void OnCreated() override { ScrollView->SetDelegate(this); }

private:
    Ptr<PrismShop> _prismShop;
};

}  // namespace UI
