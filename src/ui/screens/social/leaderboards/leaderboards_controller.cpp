/*
 * Runs the leaderboard window: tabs choose whom a board ranks, and two top buttons mark its scope.
 * Each change updates the stored choice first, then the buttons and title, and hands mode, scope
 * and contest to the scroll view component, which does the fetching. Tabs and modes are tied by
 * number, so the order of the bound buttons must follow the enum.
 */
#include "ui/screens/social/leaderboards/leaderboards_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/model/progress/campaigns.h"
#include "engine/ui/text.h"
#include "ui/screens/social/leaderboards/leaderboard_scrollview_controller.h"

namespace UI {

void LeaderboardsController::Describe(base::Type<LeaderboardsController>& type)
{
    type.Base<WindowController>()
        .Field("_PopupTitleText", &LeaderboardsController::_PopupTitleText)
        .Field("_TopBarTabsGroup", &LeaderboardsController::_TopBarTabsGroup)
        .Field("_GlobalButton", &LeaderboardsController::_GlobalButton)
        .Field("_LocalButton", &LeaderboardsController::_LocalButton)
        .Field("_LeaderboardScrollview", &LeaderboardsController::_LeaderboardScrollview)
        .Field("_LeaderboardTabButtons", &LeaderboardsController::_LeaderboardTabButtons)
        .Method("OnClickGlobal", &LeaderboardsController::OnClickGlobal)
        .Method("OnClickLocal", &LeaderboardsController::OnClickLocal)
        .Method("OnTabButtonClick", &LeaderboardsController::OnTabButtonClick);
}

void LeaderboardsController::OnStarted()
{
    WindowController::OnStarted();
    ShowBoard();
    SetPopupView();
}

void LeaderboardsController::OnTabButtonClick(int modeToToggle)
{
    // The old tab has to be released before the mode changes, since `CurrentTab` goes by the
    // current mode.
    CurrentTab()->SetState(ButtonState::IDLE);
    _currentLeaderboardMode = static_cast<LeaderboardMode>(modeToToggle);
    SetPopupView();
    ShowBoard();
}

void LeaderboardsController::SetFilter(LeaderboardFilter filter)
{
    // `exchange` stores the new filter and returns the old one, so choosing the same filter again
    // neither reloads the board nor touches the buttons.
    if (std::exchange(_currentLeaderboardFilter, filter) == filter)
        return;
    ShowBoard();
    SetTopButtonStates();
}

void LeaderboardsController::SetPopupView()
{
    CurrentTab()->SetState(ButtonState::GLOW);
    _PopupTitleText->SetText(Title());
    SetTopButtonStates();
}

void LeaderboardsController::SetTopButtonStates()
{
    // With the top bar switched off, its buttons keep their states.
    if (!_TopBarTabsGroup->IsActiveSelf())
        return;
    _GlobalButton->SetState(IsGlobal() ? ButtonState::SELECTED : ButtonState::IDLE);
    _LocalButton->SetState(IsGlobal() ? ButtonState::IDLE : ButtonState::SELECTED);
}

void LeaderboardsController::ShowBoard()
{
    _LeaderboardScrollview->SetMode(_currentLeaderboardMode, IsGlobal(), _leaderboardType);
}

std::string LeaderboardsController::Title() const
{
    if (_currentLeaderboardMode == LeaderboardMode::Friends)
        return Localize("ID_21_LEADERBOARD_FRIENDS_TITLE");

    const bool users = _currentLeaderboardMode == LeaderboardMode::Users;
    if (_leaderboardType == LeaderboardType::RAINBOW_ROAD)
        return Localize(users ? "ID_21_LEADERBOARD_USERS_TITLE" : "ID_21_LEADERBOARD_GUILDS_TITLE");

    // Without season data the number passed to the title is 0. The other contest's titles, chosen
    // above, take no number.
    const int season = PVPSeasonInfo::Current ? PVPSeasonInfo::Current->CurrentSeason : 0;
    return base::Format(Localize(users ? "ID_21_TOP_PLAYERS" : "ID_21_TOP_GUILDS"), season);
}

Ref<ButtonBaseController> LeaderboardsController::CurrentTab() const
{
    // The mode's number is the index, so it must lie within the bound list; a mode of value 1
    // takes the second button.
    return _LeaderboardTabButtons[static_cast<int>(_currentLeaderboardMode)];
}

}  // namespace UI
