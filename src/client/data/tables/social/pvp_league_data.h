#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/key_value.h"

namespace QEL::Client::Gamedata {

/// A league of the arena. Its id is "pvp_league_" and its number.
struct PvpLeagueData {
    static void Describe(base::Type<PvpLeagueData>& type);

    std::string Id;
    int Number = 0;
    int TrophiesForPromo = 0;
    int TrophiesForDemo = 0;
    List<std::string> Unlocks;
    List<int> BattleRewardsAmounts;
    List<int> GuildDonateAmounts;
    List<int> GuildRequestAmounts;
    int GuildRequestHours = 0;
};

/// What a range of ranks earns at the end of a season.
struct PVPSeasonRewardsData {
    static void Describe(base::Type<PVPSeasonRewardsData>& type);

    int Level = 0;
    int LevelTo = 0;
    KeyValueList SoloRewards;
    KeyValueList GuildRewards;
};

/// What a range of trophies earns at the end of a season.
struct PVPSeasonTrophiesRewardsData {
    static void Describe(base::Type<PVPSeasonTrophiesRewardsData>& type);

    int Trophies = 0;
    int TrophiesTo = 0;
    KeyValueList SoloRewards;
    KeyValueList GuildRewards;
};

class PvpLeaguesDataWrapper : public BaseGameData<PvpLeagueData> {};
class PVPSeasonRewardsDataWrapper : public BaseGameData<PVPSeasonRewardsData, int> {};
class PVPSeasonTrophiesRewardsDataWrapper : public BaseGameData<PVPSeasonTrophiesRewardsData, int> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::PvpLeagueData;
using QEL::Client::Gamedata::PVPSeasonRewardsData;
using QEL::Client::Gamedata::PVPSeasonTrophiesRewardsData;
