#pragma once

#include "client/data/model/progress/guild.h"
#include "client/services/campaign_records.h"

namespace QEL::Client::Service {

/// What the rows of all boards share.
class LeaderboardInfo : public base::Object {
public:
    static void Describe(base::Type<LeaderboardInfo>& type);

    std::string Id;  ///< A player's nickname, or a guild's name.
    int Position = 0;
    int64_t Trophies = 0;
    int Level = 0;
    int PositionChange = 0;  ///< Worked out on the device.
};

/// A player on a board.
class UserLeaderboardInfo : public LeaderboardInfo {
public:
    static void Describe(base::Type<UserLeaderboardInfo>& type);

    std::string GuildId;
    std::string GuildIcon;
    int Wave = 0;
    int64_t Time = 0;  ///< In seconds.
};

/// A guild on a board.
class GuildsLeaderboardInfo : public LeaderboardInfo {
public:
    static void Describe(base::Type<GuildsLeaderboardInfo>& type);

    std::string GuildIcon;
    int TotalMembers = 0;
    int MaxMembers = 0;
};

/// A member in a guild's own ranking.
class GuildLeaderboard : public LeaderboardInfo {
public:
    static void Describe(base::Type<GuildLeaderboard>& type);

    GuildUserStatus GuildStatus() const { return static_cast<GuildUserStatus>(_guildStatus); }

    int _guildStatus = 0;
    int Donations = 0;
};

/// The best players, and the player's own row.
struct UserLeaderboardResponse {
    static void Describe(base::Type<UserLeaderboardResponse>& type);

    Ptr<UserLeaderboardInfo> User;
    List<Ptr<UserLeaderboardInfo>> TopLeaderboardList;
};

/// The best guilds.
struct GuildsLeaderboardResponse {
    static void Describe(base::Type<GuildsLeaderboardResponse>& type);

    List<Ptr<GuildsLeaderboardInfo>> TopGuildsLeaderboardList;
};

/// The members of one guild, ranked.
struct GuildLeaderboardResponse {
    static void Describe(base::Type<GuildLeaderboardResponse>& type);

    List<Ptr<GuildLeaderboard>> Leaderboard;
};

/// Where the player and the player's guild stand in Zudazov Ariv.
struct RodevovErezLeaderboardPositions {
    static void Describe(base::Type<RodevovErezLeaderboardPositions>& type);

    Ptr<RodevovErezScores> Positions;
};

}  // namespace QEL::Client::Service

using QEL::Client::Service::GuildLeaderboard;
using QEL::Client::Service::GuildLeaderboardResponse;
using QEL::Client::Service::GuildsLeaderboardInfo;
using QEL::Client::Service::GuildsLeaderboardResponse;
using QEL::Client::Service::LeaderboardInfo;
using QEL::Client::Service::RodevovErezLeaderboardPositions;
using QEL::Client::Service::UserLeaderboardInfo;
using QEL::Client::Service::UserLeaderboardResponse;
