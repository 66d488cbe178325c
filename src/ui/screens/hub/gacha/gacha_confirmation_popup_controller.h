#pragma once

#include "client/data/model/store/product.h"
#include "client/data/tables/store/catalog_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/hub/store/cells/chest_amount_contents_cell.h"

namespace UI {

class NewGachaController;
class NewGachaWidgetController;

/// Says what a pull brings and what it costs, before the player pays for it.
class GachaConfirmationPopupController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<GachaConfirmationPopupController>& type);

    /// It lists the contents that the catalogue declares, or else sums up the featured drops.
    void Init(const Ptr<Product>& gachaProduct, const Ptr<CatalogData>& data, Action onPurchase,
        const Ref<NewGachaController>& gachaController);
    void OnClickBuy();
    /// Opens the published odds in the browser.
    void OnClickProbability();

    int CellCount() override { return _usingProductContents ? _contents.Count() : _dropConfigs.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

protected:
    void OnCreated() override;

private:
    Ref<NewGachaWidgetController> _GachaWidget;
    Ref<engine::Text> _ButtonText;
    Ref<ScrollView> _ContentsScrollView;
    Ref<engine::Text> _ProductInfoText;
    Ref<engine::Text> _DropAmount;

    Ptr<Product> _product;
    Ptr<CatalogData> _data;
    Action _onPurchase;
    List<ChestAmountContentsCell::Config> _dropConfigs;
    List<Ptr<ProductContents>> _contents;
    bool _usingProductContents = false;
};

}  // namespace UI

using UI::GachaConfirmationPopupController;
