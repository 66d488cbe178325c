/*
 * Shows an owned gem as a card with its quantity, and labels the button with the price of
 * socketing it. Init can run again on the same cell, and then replaces the gem and the callback
 * that a tap uses.
 */
#include "ui/screens/heroes/gems/character_gem_select_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

void CharacterGemSelectCellController::Describe(base::Type<CharacterGemSelectCellController>& type)
{
    type.Base<ScrollViewCell>()
        .Field("EquipButton", &CharacterGemSelectCellController::EquipButton)
        .Field("Cost", &CharacterGemSelectCellController::Cost)
        .Field("CardContainer", &CharacterGemSelectCellController::CardContainer)
        .Method("OnEquip", &CharacterGemSelectCellController::OnEquip);
}

void CharacterGemSelectCellController::Init(
    const Ptr<InventoryItem>& item, const Ptr<GemData>& gem, SelectAction onSelect)
{
    _gem = gem;
    _onSelect = std::move(onSelect);
    // Made once and kept, so that a cell filled again does not gather a second card.
    if (!_card)
        _card = TreasureSummaryWidgetController::CreateFor(*gem, CardContainer);
    if (_card)
        _card->ShowStack(gem, item->Quantity);

    // A cost of 0 gives the plain label, and 50 the one with the price in it.
    const int cost = gem->SocketCost;
    Cost->SetText(cost > 0 ? Format(Localize("ID_BUTTON_EQUIPGEM"), cost) : Localize("ID_BUTTON_EQUIP"));
}

}  // namespace UI
