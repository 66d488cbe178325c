/*
 * Fills a player's row from its record and opens that player's profile on a tap. Place and
 * movement go to the base cell, name and guild to the info widget, and the remaining texts are set
 * here. The info widget and the level text must be bound; the wave and time texts are filled if
 * the template has them.
 */
#include "ui/screens/social/leaderboards/leaderboard_player_cell.h"

#include "base/format.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "core/time_span_extension.h"
#include "engine/ui/text.h"
#include "ui/screens/social/guild_player_info_widget.h"
#include "ui/screens/social/profile/user_profile_controller.h"

namespace UI {

void LeaderboardPlayerCell::Describe(base::Type<LeaderboardPlayerCell>& type)
{
    type.Base<LeaderboardCell>()
        .Field("_PlayerInfoWidget", &LeaderboardPlayerCell::_PlayerInfoWidget)
        .Field("_LevelText", &LeaderboardPlayerCell::_LevelText)
        .OptionalField("_WaveText", &LeaderboardPlayerCell::_WaveText)
        .OptionalField("_EventTimeText", &LeaderboardPlayerCell::_EventTimeText)
        .Method("OnClickUser", &LeaderboardPlayerCell::OnClickUser);
}

void LeaderboardPlayerCell::Init(const Ptr<UserLeaderboardInfo>& row)
{
    if (!row)
        return;
    _username = row->Id;
    InitBase(row->Position, row->PositionChange);
    _PlayerInfoWidget->Init(row->Id, row->GuildId, row->GuildIcon, static_cast<int>(row->Trophies));
    _LevelText->SetText(std::to_string(row->Level));
    // Row ids are compared with the nickname, not with the account's `Id`. The check for an empty
    // name keeps a nameless row dark even if the player has no nickname yet.
    Highlight(!_username.empty() && _username == ClientManager::Instance()->User()->Nickname);
    if (_WaveText)
        _WaveText->SetText(base::Format(Localize("ID_CALLOUT_WAVE"), row->Wave));
    if (_EventTimeText)
        _EventTimeText->SetText(GetFormattedTime(base::TimeSpan::FromSeconds(static_cast<double>(row->Time)), false));
}

void LeaderboardPlayerCell::OnClickUser()
{
    UserProfileController::OpenFor(_username, this);
}

}  // namespace UI
