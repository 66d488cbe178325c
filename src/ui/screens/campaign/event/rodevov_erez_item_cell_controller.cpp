/*
 * Fills one potion cell and reports its taps. Init writes the texts, chooses between the use side
 * and the buy side, and stores the item with two callbacks; OnToggle and OnBuy later hand that
 * item back through them. The cell keeps its own copy of the ticked state, so a toggle can redraw
 * the box without a new Init.
 */
#include "ui/screens/campaign/event/rodevov_erez_item_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"
#include "progression/chests/treasure_config.h"
#include "progression/event_battle_utility.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/buttons/checkbox_widget_controller.h"

namespace UI {

REGISTER_TYPE(RodevovErezItemCellController);

void RodevovErezItemCellController::Describe(base::Type<RodevovErezItemCellController>& type)
{
    using Cell = RodevovErezItemCellController;
    type.Base<ScrollViewCell>()
        .Field("UseButtonParent", &Cell::UseButtonParent)
        .Field("BuyButtonParent", &Cell::BuyButtonParent)
        .Field("UseButton", &Cell::UseButton)
        .Field("BuyButton", &Cell::BuyButton)
        .Field("Cost", &Cell::Cost)
        .OptionalField("Name", &Cell::Name)
        .OptionalField("Status", &Cell::Status)
        .OptionalField("_controller", &Cell::_controller)
        .Field("_checkBox", &Cell::_checkBox)
        .Method("OnToggle", &Cell::OnToggle)
        .Method("OnBuy", &Cell::OnBuy);
}

void RodevovErezItemCellController::Init(const Ptr<InventoryItem>& inventoryItem, const Ptr<ItemData>& item,
    bool isSelected, bool isUsable, ItemCallback onToggle, ItemCallback onBuy)
{
    _item = item;
    _onToggle = std::move(onToggle);
    _onBuy = std::move(onBuy);

    if (Name)
        Name->SetText(item->GetLocalizedName());
    if (Status)
        Status->SetText(item->GetLocalizedDescription());
    if (_controller) {
        if (const Ptr<IConsumable> consumable = inventoryItem->GetConsumable())
            _controller->Init(New<TreasureConfig>(consumable));
        _controller->ShowQuantity(true);
        _controller->Amount->SetText("x" + std::to_string(inventoryItem->Quantity));
    }

    // With quantity 0 and a usable potion, the buy side shows with its price. With quantity 0 and
    // an unusable one, the use side stays and its button is disabled below, so nothing useless is
    // offered for sale.
    const bool mustBuy = inventoryItem->Quantity <= 0 && isUsable;
    UseButtonParent->SetActive(!mustBuy);
    BuyButtonParent->SetActive(mustBuy);
    if (mustBuy)
        Cost->SetText(Format(Localize("ID_BUTTON_BUY_WITH_CURRENCY"), EventBattleUtility::GetPriceForPotion(item)));
    UseButton->SetState(isUsable ? ButtonState::IDLE : ButtonState::DISABLED);

    _selected = isSelected;
    _checkBox->SetCheck(_selected);
}

void RodevovErezItemCellController::OnToggle()
{
    // Without a callback the tick must not move, or the box would show a choice that nobody
    // recorded.
    if (!_onToggle)
        return;
    _onToggle(_item);
    _selected = !_selected;
    _checkBox->SetCheck(_selected);
}

void RodevovErezItemCellController::OnBuy()
{
    if (_onBuy)
        _onBuy(_item);
}

}  // namespace UI
