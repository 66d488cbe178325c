#pragma once

#include "client/data/tables/social/pvp_league_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

/// The banners of all leagues, which it scrolls to the player's own.
class PVPLeaguesInfoController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<PVPLeaguesInfoController>& type);

    /// With `leagueUp` it sets out from the league that the player was in before.
    void Init(bool leagueUp, Action onClose);
    void PlayLeagueUpAnim(int oldLeague);
    void Close();

    int CellCount() override { return _leagueDataList.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    void OnCreated() override { _ScrollView->SetDelegate(this); }
    Routine ScrollToPlayersLeague();

    Ref<ScrollView> _ScrollView;
    /// In seconds.
    float _YieldBeforeScrolling = 0.5f;
    List<Ptr<PvpLeagueData>> _leagueDataList;
    Action _onClose;
    int _playerLeagueIndex = 0;
};

}  // namespace UI
