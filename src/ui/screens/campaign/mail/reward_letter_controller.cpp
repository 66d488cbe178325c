/*
 * Shows a gift's items as cells in a letter and lets the player claim them. Init turns the items
 * into consumables, and the scroll view then asks for a template and for the contents of each cell
 * by index. After a successful claim a flag is set and the view is marked dirty, so that the cells
 * are filled again, this time with ticks.
 */
#include "ui/screens/campaign/mail/reward_letter_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "progression/character_manager.h"
#include "progression/chests/treasure_config.h"
#include "ui/battle/heroes/character_cell_widget.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;

void ShowHero(const Ref<CharacterCellWidget>& cell, const std::string& id)
{
    cell->Init(CharacterManager::Instance()->GetCharacterByID(id));
    cell->SetInteractable(true);
}

void ShowPart(const Ref<SceneObject>& object, std::string_view name, bool shown)
{
    // A cell without a part of that name is left as it is.
    if (const Ref<SceneObject> part = object->FindDescendant(name))
        part->SetActive(shown);
}

}  // namespace

void RewardLetterController::Describe(base::Type<RewardLetterController>& type)
{
    type.Base<LetterController>()
        .Field("ScrollView", &RewardLetterController::ScrollView)
        .Field("ClaimButton", &RewardLetterController::ClaimButton)
        .Method("ClaimGift", &RewardLetterController::ClaimGift);
}

void RewardLetterController::Init(const Ptr<Gift>& gift, ClaimAction claimAction)
{
    ScrollView->SetDelegate(this);
    LetterController::Init(gift, std::move(claimAction));
    // Cleared first, so that another Init replaces the items instead of adding to them.
    _giftItems.Clear();
    // As a treasure, the recipe that recruits a hero is that hero.
    for (const Ptr<GiftItem>& item : gift->Items)
        _giftItems.Add(TreasureConfig(item).Treasure());
    ScrollView->SetDirty();
}

void RewardLetterController::ClaimGift()
{
    // Takes the action out and leaves an empty one behind, so a second tap during the claim finds
    // nothing to call.
    const ClaimAction claim = std::exchange(_claimAction, {});
    if (!claim)
        return;
    PlayClaimEffect();
    // The claim may finish after the letter has gone, hence the guard around the call back into
    // it.
    claim(_gift, WhileAlive(this, [this] { OnItemsClaimed(); }), {});
}

void RewardLetterController::OnItemsClaimed()
{
    ClaimButton->SetState(ButtonState::DISABLED);
    // Has to be set before the view refreshes, because SetCell reads it.
    _itemsClaimed = true;
    ScrollView->SetDirty();
}

std::string RewardLetterController::GetCellPath(int index)
{
    // These tests and their order must match those in SetCell. If they differ, SetCell looks for a
    // widget that the cell's template does not have.
    const IConsumable& item = *_giftItems[index];
    if (item.ConsumableType() == Consumables::Types::Character)
        return CM::CHARACTER_CELL_WIDGET_TEMPLATE;
    return RewardDisplay::IsCard(item) ? CM::CARD_CELL_WIDGET_TEMPLATE : CM::ITEM_CELL_WIDGET_TEMPLATE;
}

void RewardLetterController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const Ptr<IConsumable> item = _giftItems[index];
    if (item->ConsumableType() == Consumables::Types::Character)
        ShowHero(cell->GetComponent<CharacterCellWidget>(), item->GetID());
    else if (RewardDisplay::IsCard(*item))
        cell->GetComponent<CardCellWidget>()->Init(RewardDisplay::CardOf(*item), true, item->GetQuantity());
    else
        cell->GetComponent<ItemCellWidgetController>()->Init(item, ItemCellWidgetController::OwnQuantity, true, true);

    // This also covers cells that are first filled after the claim, such as those scrolled into
    // view later.
    if (_itemsClaimed) {
        ShowPart(cell->Object(), "InventoryGroup", false);
        ShowPart(cell->Object(), "Checkmark", true);
    }
}

}  // namespace UI
