/*
 * Binds a guild's summary to its wire names and supplies the localised name of a member's role.
 */
#include "client/data/model/progress/guild.h"

#include "base/type.h"
#include "client/data/localization/localize.h"

namespace QEL::Client::Model {

void Guild::Describe(base::Type<Guild>& type)
{
    type.Field("_id", &Guild::ID)
        .Field("trophies", &Guild::Trophies)
        .Field("leader", &Guild::LeaderNickname)
        .Field("g_type", &Guild::_guildType)
        .Field("max_users", &Guild::MaxUsers)
        .Field("tot_users", &Guild::TotalUsers)
        .Field("message", &Guild::Message)
        .Field("icon", &Guild::Icon)
        .Field("region", &Guild::Region)
        .Field("min_points", &Guild::MinPoints)
        .Field("online_users", &Guild::OnlineUsers)
        .Field("global_pos", &Guild::GlobalPosition);
}

std::string GuildsHelper::GetLocalizedGuildUserStatus(GuildUserStatus status)
{
    // The key ends in the enumerator's own name: CO_LEADER gives ID_GUILD_USER_STATUS_CO_LEADER.
    // Renaming an enumerator therefore needs a matching change in the texts.
    return Localize("ID_GUILD_USER_STATUS_" + EnumName(status));
}

}  // namespace QEL::Client::Model
