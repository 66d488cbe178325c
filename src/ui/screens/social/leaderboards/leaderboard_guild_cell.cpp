/*
 * Fills a guild's row from its record and opens the guild's details on a tap. The base cell shows
 * place and movement, so the record's `PositionChange` has to be set before the row is filled. The
 * id kept while filling serves both the highlight and the later tap.
 */
#include "ui/screens/social/leaderboards/leaderboard_guild_cell.h"

#include "base/format.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/model/account/user_stat.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/screens/social/guild_player_info_widget.h"
#include "ui/screens/social/guilds/guild_info_popup_controller.h"

namespace UI {

void LeaderboardGuildCell::Describe(base::Type<LeaderboardGuildCell>& type)
{
    type.Base<LeaderboardCell>()
        .OptionalField("_GuildIcon", &LeaderboardGuildCell::_GuildIcon)
        .OptionalField("_GuildName", &LeaderboardGuildCell::_GuildName)
        .OptionalField("_MembersText", &LeaderboardGuildCell::_MembersText)
        .OptionalField("_GuildTrophies", &LeaderboardGuildCell::_GuildTrophies)
        .Method("OpenGuildInfoPopup", &LeaderboardGuildCell::OpenGuildInfoPopup);
}

void LeaderboardGuildCell::Init(const Ptr<GuildsLeaderboardInfo>& row)
{
    // Without a record the cell keeps its former content and id.
    if (!row)
        return;
    _guildId = row->Id;
    InitBase(row->Position, row->PositionChange);
    // The guild's id is also the name shown.
    if (_GuildName)
        _GuildName->SetText(row->Id);
    if (_GuildTrophies)
        _GuildTrophies->SetText(std::to_string(row->Trophies));
    // 27 members of at most 50 read "27/50".
    if (_MembersText)
        _MembersText->SetText(base::Format("{0}/{1}", row->TotalMembers, row->MaxMembers));
    if (_GuildIcon)
        _GuildIcon->SetSprite(GuildPlayerInfoWidget::Badge(row->GuildIcon));
    // Called for every record, with true or false, so a cell filled again for another guild loses
    // the earlier highlight.
    Highlight(_guildId == ClientManager::Instance()->UserStat()->GuildId);
}

void LeaderboardGuildCell::OpenGuildInfoPopup()
{
    GuildInfoPopupController::OpenFor(_guildId, this);
}

}  // namespace UI
