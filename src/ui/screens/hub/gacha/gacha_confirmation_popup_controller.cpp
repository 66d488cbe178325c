/*
 * Shows a gacha product before purchase and runs the caller's callback when the player buys.
 * `Init` picks one of two content lists and records the choice in `_usingProductContents`; the
 * count, the cell template and the filling of cells all depend on that flag. The scroll view gets
 * its delegate in `OnCreated`, but the rows are known only after `Init`.
 */
#include "ui/screens/hub/gacha/gacha_confirmation_popup_controller.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localization_manager.h"
#include "engine/ui/text.h"
#include "platform/services/browser.h"
#include "ui/screens/hub/gacha/new_gacha_widget_controller.h"
#include "ui/screens/hub/store/cells/product_contents_cell_controller.h"
#include "ui/screens/hub/store/product_display.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void GachaConfirmationPopupController::Describe(base::Type<GachaConfirmationPopupController>& type)
{
    using Self = GachaConfirmationPopupController;
    type.Base<WindowController>()
        .Field("_GachaWidget", &Self::_GachaWidget)
        .Field("_ButtonText", &Self::_ButtonText)
        .Field("_ContentsScrollView", &Self::_ContentsScrollView)
        .OptionalField("_ProductInfoText", &Self::_ProductInfoText)
        .OptionalField("_DropAmount", &Self::_DropAmount)
        .Method("OnClickBuy", &Self::OnClickBuy)
        .Method("OnClickProbability", &Self::OnClickProbability);
}

void GachaConfirmationPopupController::OnCreated()
{
    WindowController::OnCreated();
    _ContentsScrollView->SetDelegate(this);
}

void GachaConfirmationPopupController::Init(const Ptr<Product>& gachaProduct, const Ptr<CatalogData>& data,
    Action onPurchase, const Ref<NewGachaController>& gachaController)
{
    _product = gachaProduct;
    _data = data;
    _onPurchase = std::move(onPurchase);
    _GachaWidget->Init(data, gachaController);

    // The contents and the description come from the product's own entry, while the widget shows
    // the `data` passed in.
    const Ptr<CatalogData> entry = ProductDisplay::EntryOf(gachaProduct);
    _contents = ProductContents::GetProductContents(entry->ProductContents);
    _usingProductContents = !_contents.IsEmpty();
    if (!_usingProductContents)
        _dropConfigs = ChestAmountContentsCell::LinesOf(gachaProduct->FeaturedItems);
    // Must follow the choice above, since the redraw reads the flag and the list that goes with
    // it.
    _ContentsScrollView->SetDirty();

    _ButtonText->SetText(ProductDisplay::BuyLabel(gachaProduct));
    if (_ProductInfoText)
        _ProductInfoText->SetText(entry->GetLocalizedDesc());
    if (_DropAmount)
        _DropAmount->SetText(std::to_string(gachaProduct->TotalDrops));
}

void GachaConfirmationPopupController::OnClickBuy()
{
    // Without a callback the click does nothing and the window stays open.
    if (!_onPurchase)
        return;
    _onPurchase();
    Close();
}

void GachaConfirmationPopupController::OnClickProbability()
{
    if (!ClientManager::Instance())
        return;
    const std::string& gameData = GamedataManager::Instance()->gdUrl;
    // Replaces the last part of the game data's path: `host/data/gd.json`, locale `en` and ID `p1`
    // give `host/data/probability_loc_en.html#p1`.
    platform::OpenInBrowser(fmt::format("{}/probability_loc_{}.html#{}", gameData.substr(0, gameData.rfind('/')),
        LocalizationManager::Locale(), _product->ID));
}

std::string GachaConfirmationPopupController::GetCellPath(int /*index*/)
{
    return _usingProductContents ? CM::GACHA_BUNDLE_CELL_TEMPLATE : CM::PVP_CHEST_CONTENT_CELL_TEMPLATE;
}

void GachaConfirmationPopupController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // The type of the cell follows from the template in `GetCellPath`, so `index` is applied to
    // the list that `CellCount` measured.
    if (const auto line = cell.As<ProductContentsCellController>())
        line->Init(_contents[index]);
    else if (const auto amount = cell.As<ChestAmountContentsCell>())
        amount->Init(_dropConfigs[index]);
}

}  // namespace UI
