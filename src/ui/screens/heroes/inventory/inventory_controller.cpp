/*
 * Fills a filtered list of the player's stacks and fetches it again after a sale. `Refresh` asks
 * the inventory manager for the record, and the reply is stored in `_inventory` and passed on
 * through `FilterByAll` to `FilterBy`. That step marks the tab, rebuilds `_shown` and marks the
 * scroll view dirty, in that order, so the cells are drawn from the new list. A tap on a tab
 * enters at `FilterBy` as well and reuses the stored record without a new request.
 */
#include "ui/screens/heroes/inventory/inventory_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/store/item_data.h"
#include "engine/ui/text.h"
#include "progression/inventory_manager.h"
#include "ui/framework/effects/fx_ui_manager.h"
#include "ui/framework/effects/fx_ui_origin_controller.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/screens/heroes/inventory/inventory_widget_controller.h"

namespace UI {

namespace {

bool IsHidden(const InventoryItem& item)
{
    // An id with no row in the table counts as visible.
    const Ptr<ItemData> row = Tables()->Items->FindByPK(item.ID);
    return row && row->IsHidden;
}

}  // namespace

void InventoryController::Describe(base::Type<InventoryController>& type)
{
    type.Base<WindowController>()
        .Field("ScrollView", &InventoryController::ScrollView)
        .Field("InventoryContainer", &InventoryController::InventoryContainer)
        .Field("InventoryLabel", &InventoryController::InventoryLabel)
        .Field("AllButton", &InventoryController::AllButton)
        .Field("ItemsButton", &InventoryController::ItemsButton)
        .Field("PotionsButton", &InventoryController::PotionsButton)
        .Field("GemsButton", &InventoryController::GemsButton)
        .Field("FXOrigin", &InventoryController::FXOrigin)
        .Field("EmptyNote", &InventoryController::EmptyNote)
        .Method("FilterByAll", &InventoryController::FilterByAll)
        .Method("FilterByItems", &InventoryController::FilterByItems)
        .Method("FilterByPotions", &InventoryController::FilterByPotions)
        .Method("FilterByGems", &InventoryController::FilterByGems);
}

void InventoryController::OnCreated()
{
    WindowController::OnCreated();
    ScrollView->SetDelegate(this);
    Refresh();
}

void InventoryController::Refresh()
{
    // The reply can arrive after the window has gone, hence `WhileAlive`. On an error the earlier
    // record, list and tab stay as they were.
    InventoryManager::Instance()->GetInventory(
        WhileAlive(this, [this](Ptr<ResponseError> error, Ptr<Inventory> inventory) {
            if (error)
                return;
            _inventory = inventory;
            FilterByAll();
        }));
}

void InventoryController::FilterBy(Filters filter)
{
    _filterBy = filter;
    MarkFilter();
    ListItems();
    // `_inventory` is null until the first reply, and the note stays off until then: a record
    // still loading is not an empty one.
    EmptyNote->SetActive(_inventory && _shown.IsEmpty());
    ScrollView->SetDirty();
}

void InventoryController::MarkFilter()
{
    const std::tuple<Filters, Ref<ButtonBaseController>, const char*> tabs[] = {
        {Filters::ALL, AllButton, "ID_BUTTON_ALL"},
        {Filters::ITEMS, ItemsButton, "ID_BUTTON_ITEMS"},
        {Filters::POTIONS, PotionsButton, "ID_BUTTON_POTIONS"},
        {Filters::GEMS, GemsButton, "ID_BUTTON_GEMS"},
    };
    for (const auto& [filter, button, label] : tabs) {
        button->SetState(filter == _filterBy ? ButtonState::SELECTED : ButtonState::IDLE);
        // The heading repeats the name of the selected tab, so it is set in the same pass.
        if (filter == _filterBy)
            InventoryLabel->SetText(Localize(label));
    }
}

void InventoryController::ListItems()
{
    _shown.Clear();
    if (!_inventory)
        return;
    const auto add = [this](Filters kind, const List<Ptr<InventoryItem>>& items) {
        if (_filterBy == Filters::ALL || _filterBy == kind)
            _shown.AddRange(items);
    };
    // Hidden recipes leave only this list: other screens count them in the shared record.
    add(Filters::ITEMS, _inventory->Recipes);
    // This must run before the gems and potions are added, so that recipes alone are looked up and
    // dropped. With 3 recipes, 1 of them hidden, 2 gems and 1 potion, `ALL` shows 2 + 2 + 1 = 5
    // stacks, recipes first and potions last.
    _shown.RemoveAll([](const Ptr<InventoryItem>& item) { return IsHidden(*item); });
    add(Filters::GEMS, _inventory->Gems);
    add(Filters::POTIONS, _inventory->Potions);
}

// The sell popup calls this once a sale has gone through. The quantities are not adjusted here but
// come with the new record.
void InventoryController::OnSell()
{
    FXUIManager::Instance()->PlayFlyingFX(FXFlyingType::ESSENCE, FXOrigin);
    Refresh();
}

std::string InventoryController::GetCellPath(int)
{
    return ConstantsManager::CM::INVENTORY_WIDGET_TEMPLATE;
}

void InventoryController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell->GetComponent<InventoryWidgetController>()->Init(_shown[index]);
}

}  // namespace UI
