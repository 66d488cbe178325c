#include "ui/screens/social/leaderboards/leaderboard_player_cell.h"

#include "base/format.h"
#include "base/type.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/services/user_service.h"
#include "core/time_span_extension.h"
#include "engine/ui/text.h"
#include "ui/screens/social/guild_player_info_widget.h"
#include "ui/screens/social/profile/user_profile_controller.h"

using namespace ConstantsManager;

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
    Highlight(!_username.empty() && _username == ClientManager::Instance()->User()->Nickname);
    if (_WaveText)
        _WaveText->SetText(base::Format(Localize("ID_CALLOUT_WAVE"), row->Wave));
    if (_EventTimeText)
        _EventTimeText->SetText(GetFormattedTime(base::TimeSpan::FromSeconds(static_cast<double>(row->Time)), false));
}

void LeaderboardPlayerCell::OnClickUser()
{
    if (_username.empty())
        return;
    ClientManager::Instance()->UserService()->GetUserProfile(
        _username, BusyUntil(this, [](Ptr<ResponseError> error, Ptr<UserProfileResponse> profile) {
            if (error)
                return;
            // An answer without the player's record has nothing to show.
            if (!profile || !profile->User)
                return ClientErrorManager::ShowErrorMessage("ID_ERROR_NO_SUCH_PLAYER");
            if (const auto popup
                = WindowsManager::Open<UserProfileController>(CM::GUILDS_USER_PROFILE_TEMPLATE, UILayer::POPUP))
                popup->Init(profile);
        }));
}

}  // namespace UI
