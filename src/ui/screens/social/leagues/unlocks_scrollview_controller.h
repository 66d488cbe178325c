#pragma once

#include "client/data/model/heroes/companion.h"
#include "client/data/tables/social/pvp_league_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

/// The cards of the companions that a league unlocks. Once all of them are shown it stands still, so that a drag
/// reaches the list around it.
class UnlocksScrollviewController : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<UnlocksScrollviewController>& type);

    /// At level 1, without those that the game data lacks.
    static List<Ptr<Companion>> UnlockedBy(const PvpLeagueData& league);

    void Init(List<Ptr<Companion>> companions);

    int CellCount() override { return _companions.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    void OnCreated() override;
    void SetScrolling(bool on);

    Ref<ScrollView> _ScrollView;
    Ref<engine::ScrollArea> _scrollRect;
    List<Ptr<Companion>> _companions;
    int _cellsSet = 0;
};

}  // namespace UI
