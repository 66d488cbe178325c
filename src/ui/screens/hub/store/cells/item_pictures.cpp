/*
 * Shows an item in one of three optional cells: characters in Hero, cards in Card and everything
 * else in Item. Show reveals the matching cell but leaves the other two as they are, so cells that
 * are used again need Hide first.
 */
#include "ui/screens/hub/store/cells/item_pictures.h"

#include "client/data/model/current_player.h"
#include "ui/battle/heroes/character_cell_widget.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/battle/rewards/reward_display.h"

namespace UI {
namespace {

/// False when there is no such cell.
bool Reveal(const Ref<Component>& cell)
{
    if (cell)
        cell->Object()->SetActive(true);
    return cell != nullptr;
}

}  // namespace

void ItemPictures::Hide() const
{
    for (const Ref<Component>& cell : List<Ref<Component>>{Hero, Card, Item}) {
        if (cell)
            cell->Object()->SetActive(false);
    }
}

void ItemPictures::Show(const Ptr<IConsumable>& item, const Options& options) const
{
    if (item->ConsumableType() == Consumables::Types::Character) {
        // A missing cell ends the call here; the item does not fall back to the Item cell.
        if (!Reveal(Hero))
            return;
        // The hero is built at the player's current level, and the options have no effect on it.
        Hero->Init(Character::CreateById(item->GetID(), CurrentPlayer::Level()));
        Hero->SetInteractable(true);
    } else if (RewardDisplay::IsCard(*item)) {
        if (!Reveal(Card))
            return;
        Card->Init(RewardDisplay::CardOf(*item), true, options.Quantity);
        Card->SetInteractable(true);
    } else if (Reveal(Item)) {
        Item->Init(item, options.Quantity, options.ShowQuantity, options.HideExtras);
    }
}

}  // namespace UI
