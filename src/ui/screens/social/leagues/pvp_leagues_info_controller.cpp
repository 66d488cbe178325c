/*
 * Lists a banner for each league and brings the player's own into view after a pause. `Init` loads
 * the rows and marks the scroll view dirty; the view then asks this delegate for the number of
 * cells, their template and their contents. After a rise in league the list first goes to the old
 * league, then moves on to the new one.
 */
#include "ui/screens/social/leagues/pvp_leagues_info_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "progression/character_manager.h"
#include "ui/screens/social/leagues/pvp_league_banner_info_cell.h"

namespace UI {

void PVPLeaguesInfoController::Describe(base::Type<PVPLeaguesInfoController>& type)
{
    type.Base<WindowController>()
        .Field("_ScrollView", &PVPLeaguesInfoController::_ScrollView)
        .Field("_YieldBeforeScrolling", &PVPLeaguesInfoController::_YieldBeforeScrolling)
        .Method("OnClose", &PVPLeaguesInfoController::Close);
}

void PVPLeaguesInfoController::Init(bool leagueUp, Action onClose)
{
    const int league = CurrentPlayer::Stat()->League;
    _onClose = std::move(onClose);
    _leagueDataList = Tables()->PvpLeaguesData->Items;
    // Leagues count from 1 and rows from 0, so league 3 has index 2. The rows and this index are
    // set before the view is marked dirty, since `SetCell` reads both.
    _playerLeagueIndex = league - 1;
    _ScrollView->SetDirty();

    if (leagueUp) {
        const auto previous = CharacterManager::Instance()->GetPreviousTeamConfig();
        // Without a stored team config the league just below stands in: a player now in league 4
        // sets out from league 3. The old league is read before `StoreOldTeamConfig` is called.
        PlayLeagueUpAnim(previous ? previous->OldPlayerLeague : league - 1);
        CharacterManager::Instance()->StoreOldTeamConfig();
    } else if (_leagueDataList.HasIndex(_playerLeagueIndex)) {
        StartRoutine(ScrollToPlayersLeague());
    }
}

void PVPLeaguesInfoController::PlayLeagueUpAnim(int oldLeague)
{
    _ScrollView->ScrollToIndex(oldLeague - 1, true);
    StartRoutine(ScrollToPlayersLeague());
}

Routine PVPLeaguesInfoController::ScrollToPlayersLeague()
{
    co_await Seconds(_YieldBeforeScrolling);
    _ScrollView->ScrollToIndex(_playerLeagueIndex, false);
}

void PVPLeaguesInfoController::Close()
{
    if (const Action onClose = std::exchange(_onClose, nullptr))
        onClose();
    WindowController::Close();
}

std::string PVPLeaguesInfoController::GetCellPath(int)
{
    return ConstantsManager::CM::PVP_LEAGUE_BANNER_INFO_TEMPLATE;
}

void PVPLeaguesInfoController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell->GetComponent<PVPLeagueBannerInfoCell>()->Init(
        _leagueDataList[index], index == _playerLeagueIndex, index == CellCount() - 1);
}

}  // namespace UI
