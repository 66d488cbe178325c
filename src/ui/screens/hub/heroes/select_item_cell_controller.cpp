#include "ui/screens/hub/heroes/select_item_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "engine/ui/text.h"
#include "progression/chests/treasure_config.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/display/card_prefabs_helper.h"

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
    if (!_controller) {
        _controller = UIManager::Create<TreasureSummaryWidgetController>(
            CardPrefabsHelper::GetCardPrefabPathForConsumable(consumable->ConsumableType(), consumable->GetID()),
            CardContainer);
    }
    if (!_controller)
        return;
    _controller->Init(New<TreasureConfig>(consumable));
    _controller->AmountObject->SetActive(true);
    _controller->Amount->SetText(Format("x{0}", int{item->Quantity}));
}

void SelectItemCellController::OnSelect()
{
    if (_onSelect)
        _onSelect(_item);
}

}  // namespace UI
