#include "ui/battle/rewards/treasure_summary_controller.h"

#include "base/type.h"
#include "client/data/model/current_player.h"
#include "engine/ui/text.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/battle/heroes/character_card.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"

namespace UI {

void TreasureSummaryController::Describe(base::Type<TreasureSummaryController>& type)
{
    type.Base<WindowController>()
        .Field("_Title", &TreasureSummaryController::_Title)
        .Field("_ScrollView", &TreasureSummaryController::_ScrollView)
        .Method("OnClickContinue", &TreasureSummaryController::OnClickContinue);
}

void TreasureSummaryController::Init(List<Ptr<TreasureConfig>> droplist, Action onContinue)
{
    _treasures = std::move(droplist);
    _onContinue = std::move(onContinue);
    _ScrollView->SetDelegate(this);
    _ScrollView->SetDirty();
}

void TreasureSummaryController::OnClickContinue()
{
    Close();
    Continue();
}

void TreasureSummaryController::Continue()
{
    if (const Action onContinue = std::exchange(_onContinue, {}))
        onContinue();
}

void TreasureSummaryController::OnEnabled()
{
    _ScrollView->IsDragging.Add(this, &TreasureSummaryController::OnDragging);
}

void TreasureSummaryController::OnDisabled()
{
    if (_ScrollView)
        _ScrollView->IsDragging.Remove(this, &TreasureSummaryController::OnDragging);
}

void TreasureSummaryController::OnDestroyed()
{
    WindowController::OnDestroyed();
    Continue();
}

std::string TreasureSummaryController::GetCellPath(int index)
{
    return RewardDisplay::CardTemplateOf(*_treasures[index]->Treasure());
}

void TreasureSummaryController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const Ptr<TreasureConfig> reward = _treasures[index];
    if (reward->Treasure()->ConsumableType() == Consumables::Types::Character)
        SetHeroCell(*reward, cell->GetComponent<CharacterCard>());
    else if (RewardDisplay::IsCard(*reward->Treasure()))
        SetCardCell(*reward, cell->GetComponentInChildren<AbilityCardView>());
    else
        SetItemCell(reward, cell->GetComponent<TreasureSummaryWidgetController>());
}

void TreasureSummaryController::SetHeroCell(const TreasureConfig& reward, const Ref<CharacterCard>& card)
{
    if (!card)
        return;

    _heroCards.AddUnique(card);
    card->Init(Character::CreateById(reward.Treasure()->GetID(), CurrentPlayer::Level()));
    card->SetInteractable(true);
    card->SetShimmer();
}

void TreasureSummaryController::SetCardCell(const TreasureConfig& reward, const Ref<AbilityCardView>& view)
{
    if (!view)
        return;

    _cardViews.AddUnique(view);
    view->Init(RewardDisplay::CardOf(*reward.Treasure()), CardMode::BATTLE);
    view->ShowInventoryCount(reward.Count);
}

void TreasureSummaryController::SetItemCell(
    const Ptr<TreasureConfig>& reward, const Ref<TreasureSummaryWidgetController>& widget)
{
    if (!widget)
        return;

    _widgets.AddUnique(widget);
    widget->Init(reward);
    widget->ShowQuantity(true);
    widget->SetInteractable(true);
    widget->PopupHideExtras = true;
}

void TreasureSummaryController::OnDragging(bool dragging)
{
    for (const auto& view : _cardViews)
        view->AllowInput(!dragging);
    for (const auto& widget : _widgets)
        widget->SetInteractable(!dragging);
    for (const auto& card : _heroCards)
        card->SetInteractable(!dragging);
}

}  // namespace UI
