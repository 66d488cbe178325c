/*
 * Supplies a scroll view with full-size reward cards and turns their input off during a drag. Fill
 * creates the delegate and connects it, the view asks it for templates and cells, and SetCell
 * passes each cell to the setter for its kind. Those setters also collect the widgets in three
 * lists, which OnDragging goes through.
 */
#include "ui/battle/rewards/reward_card_list.h"

#include "client/data/model/current_player.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/battle/heroes/character_card.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"

namespace UI {

Ptr<RewardCardList> RewardCardList::Fill(const Ref<ScrollView>& list, List<Ptr<TreasureConfig>> rewards, CardMode mode)
{
    const auto cards = New<RewardCardList>();
    // The rewards and the mode are in place before the list gets its delegate, since the cell
    // methods read both.
    cards->_rewards = std::move(rewards);
    cards->_mode = mode;
    list->IsDragging.Add(cards, &RewardCardList::OnDragging);
    list->SetDelegate(cards);
    list->SetDirty();
    return cards;
}

std::string RewardCardList::GetCellPath(int index)
{
    return RewardDisplay::CardTemplateOf(*_rewards[index]->Treasure());
}

// The type is tested for a hero first, then for a card, and the rest are plain items. A cell
// without the expected widget is left as it is.
void RewardCardList::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const Ptr<TreasureConfig> reward = _rewards[index];
    if (reward->Treasure()->ConsumableType() == Consumables::Types::Character)
        SetHeroCell(*reward, cell->GetComponent<CharacterCard>());
    else if (RewardDisplay::IsCard(*reward->Treasure()))
        SetCardCell(*reward, cell->GetComponentInChildren<AbilityCardView>());
    else
        SetItemCell(reward, cell->GetComponent<TreasureSummaryWidgetController>());
}

void RewardCardList::SetHeroCell(const TreasureConfig& reward, const Ref<CharacterCard>& card)
{
    if (!card)
        return;

    // The same cell may be filled more than once, and AddUnique keeps its widget from being listed
    // twice.
    _heroCards.AddUnique(card);
    // The hero is built at the player's current level, as a reward has just an ID to offer.
    card->Init(Character::CreateById(reward.Treasure()->GetID(), CurrentPlayer::Level()));
    card->SetInteractable(true);
    card->SetShimmer();
}

void RewardCardList::SetCardCell(const TreasureConfig& reward, const Ref<AbilityCardView>& view)
{
    if (!view)
        return;

    _cardViews.AddUnique(view);
    view->Init(RewardDisplay::CardOf(*reward.Treasure()), _mode);
    view->ShowInventoryCount(reward.Count);
}

void RewardCardList::SetItemCell(const Ptr<TreasureConfig>& reward, const Ref<TreasureSummaryWidgetController>& widget)
{
    if (!widget)
        return;

    _widgets.AddUnique(widget);
    widget->Init(reward);
    widget->ShowQuantity(true);
    widget->SetInteractable(true);
    widget->PopupHideExtras = true;
}

// Reaches the widgets of all cells filled so far. The end of a drag turns their input back on.
void RewardCardList::OnDragging(bool dragging)
{
    for (const auto& view : _cardViews)
        view->AllowInput(!dragging);
    for (const auto& widget : _widgets)
        widget->SetInteractable(!dragging);
    for (const auto& card : _heroCards)
        card->SetInteractable(!dragging);
}

}  // namespace UI
