/*
 * Binds the leaderboard rows and answers to their names on the wire. The three kinds of row take
 * in the LeaderboardInfo fields through Base and then add their own, so a change to the shared
 * fields reaches them all. The answers wrap these rows, or the player's scores, under named keys.
 */
#include "client/services/leaderboard_records.h"

#include "base/type.h"

namespace QEL::Client::Service {

// PositionChange is left out on purpose, as it is not sent but worked out on the device.
void LeaderboardInfo::Describe(base::Type<LeaderboardInfo>& type)
{
    type.Field("id", &LeaderboardInfo::Id)
        .Field("rank", &LeaderboardInfo::Position)
        .Field("trophies", &LeaderboardInfo::Trophies)
        .Field("level", &LeaderboardInfo::Level);
}

void UserLeaderboardInfo::Describe(base::Type<UserLeaderboardInfo>& type)
{
    type.Base<LeaderboardInfo>()
        .Field("guild_id", &UserLeaderboardInfo::GuildId)
        .Field("guild_icon", &UserLeaderboardInfo::GuildIcon)
        .Field("wave", &UserLeaderboardInfo::Wave)
        .Field("time", &UserLeaderboardInfo::Time);
}

void GuildsLeaderboardInfo::Describe(base::Type<GuildsLeaderboardInfo>& type)
{
    type.Base<LeaderboardInfo>()
        .Field("guild_icon", &GuildsLeaderboardInfo::GuildIcon)
        .Field("tot_users", &GuildsLeaderboardInfo::TotalMembers)
        .Field("max_users", &GuildsLeaderboardInfo::MaxMembers);
}

void GuildLeaderboard::Describe(base::Type<GuildLeaderboard>& type)
{
    // Bound as a plain int, which GuildStatus() casts to the enum when it is read.
    type.Base<LeaderboardInfo>()
        .Field("status", &GuildLeaderboard::_guildStatus)
        .Field("donations", &GuildLeaderboard::Donations);
}

void UserLeaderboardResponse::Describe(base::Type<UserLeaderboardResponse>& type)
{
    // The player's own row stands apart from the list, which is under "top" here but under
    // "leaderboard" in the guild answers.
    type.Field("user", &UserLeaderboardResponse::User).Field("top", &UserLeaderboardResponse::TopLeaderboardList);
}

void GuildsLeaderboardResponse::Describe(base::Type<GuildsLeaderboardResponse>& type)
{
    type.Field("leaderboard", &GuildsLeaderboardResponse::TopGuildsLeaderboardList);
}

void GuildLeaderboardResponse::Describe(base::Type<GuildLeaderboardResponse>& type)
{
    type.Field("leaderboard", &GuildLeaderboardResponse::Leaderboard);
}

void RodevovErezLeaderboardPositions::Describe(base::Type<RodevovErezLeaderboardPositions>& type)
{
    type.Field("positions", &RodevovErezLeaderboardPositions::Positions);
}

}  // namespace QEL::Client::Service
