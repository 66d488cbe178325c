/*
 * Holds the state behind the satchel's list: the fetched record, the chosen filter and the stacks
 * that pass it. The tab handlers all lead to one private step, which keeps the filter, the marked
 * tab and the list in agreement. The scroll view reads the outcome through the delegate methods,
 * whose count and index both refer to `_shown`.
 */
#pragma once

#include "client/data/model/store/inventory.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;
class FXUIOriginController;

/// The satchel: the player's recipes, gems and potions, to look through and to sell.
class InventoryController : public WindowController, public IScrollViewDelegate {
public:
    // `ITEMS` stands for the record's `Recipes`, less the hidden ones.
    enum class Filters { ALL, ITEMS, POTIONS, GEMS };

    static void Describe(base::Type<InventoryController>& type);

    /// Fetches the inventory, and returns to `ALL`.
    void Refresh() override;
    void FilterByAll() { FilterBy(Filters::ALL); }
    void FilterByItems() { FilterBy(Filters::ITEMS); }
    void FilterByPotions() { FilterBy(Filters::POTIONS); }
    void FilterByGems() { FilterBy(Filters::GEMS); }
    void OnSell();

    int CellCount() override { return _shown.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> ScrollView;
    Ref<SceneObject> InventoryContainer;
    Ref<engine::Text> InventoryLabel;
    Ref<ButtonBaseController> AllButton;
    Ref<ButtonBaseController> ItemsButton;
    Ref<ButtonBaseController> PotionsButton;
    Ref<ButtonBaseController> GemsButton;
    Ref<FXUIOriginController> FXOrigin;
    Ref<SceneObject> EmptyNote;

private:
    void OnCreated() override;

    void FilterBy(Filters filter);
    void MarkFilter();
    void ListItems();

    // Null until a fetch succeeds, and replaced whole by the next one.
    Ptr<Inventory> _inventory;
    Filters _filterBy = Filters::ALL;
    // Shares its stacks with `_inventory`. After a change the scroll view must be marked dirty.
    List<Ptr<InventoryItem>> _shown;
};

}  // namespace UI
