/*
 * Binds the rows for arena leagues and for the two kinds of season reward. The strings are the
 * names used in the data, so a member can be renamed freely, while a string has to change together
 * with the data.
 */
#include "client/data/tables/social/pvp_league_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void PvpLeagueData::Describe(base::Type<PvpLeagueData>& type)
{
    type.Field("id", &PvpLeagueData::Id)
        .Field("num", &PvpLeagueData::Number)
        .Field("req", &PvpLeagueData::TrophiesForPromo)
        .Field("dem", &PvpLeagueData::TrophiesForDemo)
        .Field("unl", &PvpLeagueData::Unlocks)
        .Field("b_re", &PvpLeagueData::BattleRewardsAmounts)
        .Field("g_don", &PvpLeagueData::GuildDonateAmounts)
        .Field("g_req", &PvpLeagueData::GuildRequestAmounts)
        .Field("g_h", &PvpLeagueData::GuildRequestHours);
}

// One row covers the ranks from `level` to `level_to`, with separate rewards for the player and
// for the guild.
void PVPSeasonRewardsData::Describe(base::Type<PVPSeasonRewardsData>& type)
{
    type.Field("level", &PVPSeasonRewardsData::Level)
        .Field("level_to", &PVPSeasonRewardsData::LevelTo)
        .Field("solo_rewards", &PVPSeasonRewardsData::SoloRewards)
        .Field("guild_rewards", &PVPSeasonRewardsData::GuildRewards);
}

// Built like the rank rewards and with the same two reward columns, but its range counts trophies.
void PVPSeasonTrophiesRewardsData::Describe(base::Type<PVPSeasonTrophiesRewardsData>& type)
{
    type.Field("trophies", &PVPSeasonTrophiesRewardsData::Trophies)
        .Field("trophies_to", &PVPSeasonTrophiesRewardsData::TrophiesTo)
        .Field("solo_rewards", &PVPSeasonTrophiesRewardsData::SoloRewards)
        .Field("guild_rewards", &PVPSeasonTrophiesRewardsData::GuildRewards);
}

}  // namespace QEL::Client::Gamedata
