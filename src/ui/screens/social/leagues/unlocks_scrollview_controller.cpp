/*
 * Shows a league's unlocked companions as cards, supplying them to a scroll view as its delegate.
 * Scrolling is on while the cards are being set and goes off with the last one. `UnlockedBy` makes
 * the list that callers pass to `Init`.
 */
#include "ui/screens/social/leagues/unlocks_scrollview_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/battle/companion_data.h"
#include "engine/ui/widgets/scroll_area.h"
#include "ui/battle/rewards/card_cell_widget.h"

namespace UI {

void UnlocksScrollviewController::Describe(base::Type<UnlocksScrollviewController>& type)
{
    type.Base<Component>().Field("_ScrollView", &UnlocksScrollviewController::_ScrollView);
}

List<Ptr<Companion>> UnlocksScrollviewController::UnlockedBy(const PvpLeagueData& league)
{
    List<Ptr<Companion>> companions;
    for (const std::string& id : league.Unlocks) {
        if (const Ptr<CompanionData> row = Tables()->Companions->FindByPK(id))
            companions.Add(Companion::ValueOf(row, 1));
    }
    return companions;
}

void UnlocksScrollviewController::OnCreated()
{
    _ScrollView->SetDelegate(this);
    _scrollRect = _ScrollView->GetComponent<engine::ScrollArea>();
}

void UnlocksScrollviewController::Init(List<Ptr<Companion>> companions)
{
    _companions = std::move(companions);
    // The count starts again with each list, and scrolling comes back on in case an earlier list
    // had turned it off.
    _cellsSet = 0;
    SetScrolling(true);
    _ScrollView->SetDirty();
}

std::string UnlocksScrollviewController::GetCellPath(int)
{
    return ConstantsManager::CM::CARD_CELL_WIDGET_TEMPLATE;
}

void UnlocksScrollviewController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell->GetComponent<CardCellWidget>()->Init(_companions[index]);
    // With three companions, the first two calls leave scrolling on and the third turns it off. An
    // empty list sets no cell, so scrolling stays on.
    SetScrolling(++_cellsSet != _companions.Count());
}

void UnlocksScrollviewController::SetScrolling(bool on)
{
    _ScrollView->SetEnabled(on);
    if (_scrollRect)
        _scrollRect->SetEnabled(on);
}

}  // namespace UI
