/*
 * Declares a window that is the data source of its own scroll view. The cell count, template path
 * and cell content are all answered from what `Init` stored, so the list must not change without
 * the view being marked dirty again.
 */
#pragma once

#include "client/data/model/heroes/character.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/hub/heroes/select_item_cell_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class ProgressBarWidgetController;

/// Offers items to use on a hero, and stays open after a choice.
class SelectItemController : public WindowController, public IScrollViewDelegate {
public:
    using SelectAction = SelectItemCellController::SelectAction;

    static void Describe(base::Type<SelectItemController>& type);

    /// `cellPrefab` is the path of a template with a `SelectItemCellController`.
    void Init(List<Ptr<InventoryItem>> items, std::string cellPrefab, SelectAction onSelect);
    void ShowHero(const Character& hero, int level, float levelFraction);
    void OnItemSelected(const Ptr<InventoryItem>& item);

    int CellCount() override { return _items.Count(); }
    // The index is ignored, so all cells share one template.
    std::string GetCellPath(int) override { return _cellPrefab; }
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    // The leading `::` names the global type, which the member of the same name would otherwise
    // hide.
    Ref<::ScrollView> ScrollView;
    Ref<engine::Image> CharacterImage;
    Ref<engine::Text> LevelText;
    Ref<ProgressBarWidgetController> LevelBar;
    Ref<ButtonBaseController> CloseButton;
    Ref<SceneObject> NoItemsObject;

private:
    List<Ptr<InventoryItem>> _items;
    std::string _cellPrefab;
    SelectAction _onSelect;
};

}  // namespace UI

using UI::SelectItemController;
