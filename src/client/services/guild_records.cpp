/*
 * Binds the guild search and the guild answers to their names on the wire, which need not match
 * the members, as "pos" for GlobalPosition shows.
 */
#include "client/services/guild_records.h"

#include "base/type.h"

namespace QEL::Client::Service {

void SearchGuildQuery::Describe(base::Type<SearchGuildQuery>& type)
{
    type.Field("id", &SearchGuildQuery::ID)
        .Field("region", &SearchGuildQuery::Region)
        .Field("min_members", &SearchGuildQuery::MinMembers)
        .Field("max_members", &SearchGuildQuery::MaxMembers)
        .Field("min_points", &SearchGuildQuery::MinPoints)
        .Field("can_join", &SearchGuildQuery::CanJoin);
}

void GuildInfoResponse::Describe(base::Type<GuildInfoResponse>& type)
{
    type.Field("guild", &GuildInfoResponse::Guild)
        .Field("pos", &GuildInfoResponse::GlobalPosition)
        .Field("online", &GuildInfoResponse::OnlineCount);
}

void GuildSearchResponse::Describe(base::Type<GuildSearchResponse>& type)
{
    // The guilds are read from under a key, so the answer is an object and not a bare list.
    type.Field("guilds", &GuildSearchResponse::Guilds);
}

}  // namespace QEL::Client::Service
