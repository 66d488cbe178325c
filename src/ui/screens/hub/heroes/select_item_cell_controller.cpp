/*
 * Fills a scroll cell with an item's card and hands that item to the caller's action when the cell
 * is chosen.
 */
#include "ui/screens/hub/heroes/select_item_cell_controller.h"

#include "base/type.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

void SelectItemCellController::Describe(base::Type<SelectItemCellController>& type)
{
    type.Base<ScrollViewCell>()
        .Field("SelectButton", &SelectItemCellController::SelectButton)
        .Field("CardContainer", &SelectItemCellController::CardContainer)
        .Method("OnSelect", &SelectItemCellController::OnSelect);
}

void SelectItemCellController::Init(const Ptr<InventoryItem>& item, SelectAction onSelect)
{
    _item = item;
    _onSelect = std::move(onSelect);

    const Ptr<IConsumable> consumable = item->GetConsumable();
    // `Init` may run again for another item; an existing card is then reused and only its content
    // changes.
    if (!_controller)
        _controller = TreasureSummaryWidgetController::CreateFor(*consumable, CardContainer);
    // Without a card the item is still stored, so it can be chosen all the same.
    if (_controller)
        _controller->ShowStack(consumable, item->Quantity);
}

void SelectItemCellController::OnSelect()
{
    if (_onSelect)
        _onSelect(_item);
}

}  // namespace UI
