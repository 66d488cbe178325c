/*
 * Fetches, keeps and lists the board chosen by mode and scope. `SetMode` stores the choice and
 * either shows rows already held or puts up the loading message and sends a request. The answer is
 * stored under the scope it was asked for, its movements are computed, and the view is refreshed
 * if that board is still chosen. The scroll view then asks this delegate for count, template and
 * content, all of which follow the current choice.
 */
#include "ui/screens/social/leaderboards/leaderboard_scrollview_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/services/guild_service.h"
#include "engine/ui/text.h"
#include "ui/screens/social/leaderboards/leaderboard_guild_cell.h"
#include "ui/screens/social/leaderboards/leaderboard_player_cell.h"

using namespace ConstantsManager;

namespace UI {

void LeaderboardScrollviewController::Describe(base::Type<LeaderboardScrollviewController>& type)
{
    type.Base<Component>()
        .Field("_ScrollView", &LeaderboardScrollviewController::_ScrollView)
        .OptionalField("_NoLeaderboardInfoMsg", &LeaderboardScrollviewController::_NoLeaderboardInfoMsg)
        .OptionalField("_NoLeaderboardInfoText", &LeaderboardScrollviewController::_NoLeaderboardInfoText)
        .OptionalField("_UserFixedSlot", &LeaderboardScrollviewController::_UserFixedSlot);
}

void LeaderboardScrollviewController::OnCreated()
{
    _ScrollView->SetDelegate(this);
    // Read before any pinned row can enlarge it, since later paddings are computed from this
    // value.
    _bottomPadding = _ScrollView->Padding.bottom;
    _noGlobalMsg = Localize("ID_21_LEADERBOARD_NO_INFO");
    _noLocalMsg = Localize("ID_21_LEADERBOARD_LOCAL_NO_INFO");
    _loadingMsg = Localize("ID_GLOBAL_LOADING");
}

void LeaderboardScrollviewController::SetMode(LeaderboardMode mode, bool global, LeaderboardType leaderboardType)
{
    _currentMode = mode;
    _global = global;
    _leaderboardType = leaderboardType;
    // `CellCount` reads the fields set just above, so they must be assigned first. Friends has no
    // request and goes straight to the empty message; a board without rows is requested again each
    // time it is chosen.
    if (mode == LeaderboardMode::Friends || CellCount() > 0)
        return ShowRows();

    // The chosen board has no rows here, so the former board's rows and pinned row have to go
    // while the request runs.
    _ScrollView->SetDirty();
    SetFixedSlotInfo(false);
    ShowMessage(_loadingMsg, true);
    if (mode == LeaderboardMode::Users)
        RequestUsers(global);
    else
        RequestGuilds(global);
}

void LeaderboardScrollviewController::RequestUsers(bool global)
{
    const auto done = Keep(this, [this, global](Ptr<ResponseError> error, Ptr<UserLeaderboardResponse> board) {
        // The answer may arrive after the component's life has ended, and must then touch nothing.
        if (!IsAlive())
            return;
        if (!error && board) {
            // `global` is the captured scope, not the field, which may have changed since the
            // request. The rows are stored first, then given their movements, and shown last.
            Users(global) = board->TopLeaderboardList;
            OwnRow(global) = board->User;
            _leaderboardDiff.GetChangeForUsers(global, Users(global), _leaderboardType);
        }
        // Reached after a failure too, so that the loading message gives way to the rows held or
        // to the message for an empty board.
        OnAnswered(LeaderboardMode::Users, global);
    });

    // The event has no local boards of its own.
    const auto service = ClientManager::Instance()->GuildService();
    if (!global)
        service->GetLocalUserLeaderboard(done);
    else if (_leaderboardType == LeaderboardType::PVP)
        service->GetGlobalUserLeaderboard(done);
    else
        service->GetGlobalUserRodevovErezLeaderboard(done);
}

void LeaderboardScrollviewController::RequestGuilds(bool global)
{
    const auto done = Keep(this, [this, global](Ptr<ResponseError> error, Ptr<GuildsLeaderboardResponse> board) {
        if (!IsAlive())
            return;
        if (!error && board) {
            // A failed request skips this block and leaves the earlier list as it was.
            Guilds(global) = board->TopGuildsLeaderboardList;
            _leaderboardDiff.GetChangeForGuilds(global, Guilds(global), _leaderboardType);
        }
        OnAnswered(LeaderboardMode::Guilds, global);
    });

    const auto service = ClientManager::Instance()->GuildService();
    if (!global)
        service->GetLocalGuildLeaderboard(done);
    else if (_leaderboardType == LeaderboardType::PVP)
        service->GetGlobalGuildLeaderboard(done);
    else
        service->GetGlobalGuildRodevovErezLeaderboard(done);
}

void LeaderboardScrollviewController::OnAnswered(LeaderboardMode mode, bool global)
{
    // The player may have turned to another board in the meantime.
    if (mode == _currentMode && global == _global)
        ShowRows();
}

void LeaderboardScrollviewController::ShowRows()
{
    const bool hasRows = CellCount() > 0;
    SetFixedSlotInfo(hasRows);
    // With rows present the text is still set, but its object is hidden.
    ShowMessage(_global ? _noGlobalMsg : _noLocalMsg, !hasRows);
    _ScrollView->SetDirty();
    _ScrollView->ScrollToIndex(0, true);
}

void LeaderboardScrollviewController::ShowMessage(const std::string& message, bool visible)
{
    if (_NoLeaderboardInfoMsg)
        _NoLeaderboardInfoMsg->SetActive(visible);
    if (_NoLeaderboardInfoText)
        _NoLeaderboardInfoText->SetText(message);
}

void LeaderboardScrollviewController::SetFixedSlotInfo(bool visible)
{
    if (!_UserFixedSlot)
        return;
    // The player's row is pinned on user boards alone, and only if the answer carried a record for
    // it.
    const bool pinned = visible && _currentMode == LeaderboardMode::Users && OwnRow(_global);
    _UserFixedSlot->Object()->SetActive(pinned);
    // With an own padding of 20 and a slot 120 high, the list gets 140, and 20 again once
    // unpinned. Starting from the stored value keeps repeated calls from adding up.
    _ScrollView->Padding.bottom = _bottomPadding + (pinned ? _UserFixedSlot->LayoutRect()->Size().y : 0);
    if (pinned)
        _UserFixedSlot->Init(OwnRow(_global));
}

int LeaderboardScrollviewController::CellCount()
{
    if (_currentMode == LeaderboardMode::Friends)
        return 0;
    return _currentMode == LeaderboardMode::Users ? Users(_global).Count() : Guilds(_global).Count();
}

std::string LeaderboardScrollviewController::GetCellPath(int)
{
    // The template must match the mode, because `SetCell` looks for the player or guild component
    // on the cell made from it.
    const bool ofEvent = _leaderboardType == LeaderboardType::RAINBOW_ROAD;
    if (_currentMode == LeaderboardMode::Users)
        return ofEvent ? CM::RAINBOW_ROAD_PLAYER_CELL_TEMPLATE : CM::LEADERBOARDS_CELL_USER;
    return ofEvent && _currentMode == LeaderboardMode::Guilds ? CM::RAINBOW_ROAD_GUILD_CELL_TEMPLATE
                                                              : CM::LEADERBOARDS_CELL_GUILD;
}

void LeaderboardScrollviewController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // Covers a cell index left over from a longer board.
    if (index >= CellCount())
        return;
    if (_currentMode == LeaderboardMode::Users)
        cell->GetComponent<LeaderboardPlayerCell>()->Init(Users(_global)[index]);
    else
        cell->GetComponent<LeaderboardGuildCell>()->Init(Guilds(_global)[index]);
}

}  // namespace UI
