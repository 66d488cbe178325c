/*
 * Fills a scroll view with the cards of a droplist and holds a callback, which runs when the
 * player goes on or when the window is destroyed, whichever comes first.
 */
#include "ui/battle/rewards/treasure_summary_controller.h"

#include "base/type.h"
#include "engine/ui/text.h"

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
    _onContinue = std::move(onContinue);
    _cards = RewardCardList::Fill(_ScrollView, std::move(droplist), CardMode::BATTLE);
}

void TreasureSummaryController::OnClickContinue()
{
    Close();
    Continue();
}

void TreasureSummaryController::Continue()
{
    // The exchange empties the field before the call, so the OnDestroyed that follows a click
    // finds nothing left to run.
    if (const Action onContinue = std::exchange(_onContinue, {}))
        onContinue();
}

void TreasureSummaryController::OnDestroyed()
{
    WindowController::OnDestroyed();
    Continue();
}

}  // namespace UI
