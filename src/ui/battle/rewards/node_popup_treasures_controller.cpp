/*
 * Feeds a scroll view with small reward cells and acts as its delegate. Init stores the rewards,
 * and the view then asks for a template per index and hands the cell back to be filled.
 * GetCellPath and SetCell must agree: a template chosen in the first needs a matching branch in
 * the second.
 */
#include "ui/battle/rewards/node_popup_treasures_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/battle/cards/ability_cell_controller.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/battle/rewards/reward_display.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void NodePopupTreasuresController::Describe(base::Type<NodePopupTreasuresController>& type)
{
    type.Base<Component>().Field("ScrollView", &NodePopupTreasuresController::ScrollView);
}

void NodePopupTreasuresController::Init(List<TreasureConfig> treasures, bool showQuantity)
{
    _treasures = std::move(treasures);
    _showQuantity = showQuantity;
    // The rewards are stored first, because the view gets its count and its cells from this
    // object.
    ScrollView->SetDelegate(this);
    ScrollView->SetDirty();
}

std::string NodePopupTreasuresController::GetCellPath(int index)
{
    const bool isAbility = _treasures[index].Treasure->ConsumableType() == Consumables::Types::Ability;
    return isAbility ? "UI/7.0_Abilities/AbilityCellWidget" : CM::ITEM_CELL_WIDGET_TEMPLATE;
}

void NodePopupTreasuresController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const TreasureConfig& reward = _treasures[index];
    if (const auto item = cell.As<ItemCellWidgetController>()) {
        // Extras are hidden for the popup that this cell opens on a tap.
        item->Init(reward.Treasure, reward.Count, _showQuantity, true);
    } else if (const auto card = cell->GetComponent<AbilityCellController>()) {
        card->SetPreviewMode(true);
        card->Init(RewardDisplay::CardOf(*reward.Treasure).As<Ability>(), reward.Count, false);
    }
    // Set for false as well as true, so a cell that is filled again does not keep an old mark.
    if (const Ref<SceneObject> checkmark = cell->Object()->FindDescendant("Checkmark"))
        checkmark->SetActive(reward.Obtained);
}

}  // namespace UI
