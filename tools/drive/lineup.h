#pragma once

#include "app/modes/battle_mode_data.h"

namespace drive {

/// The two sides of a battle for a test or a benchmark, by the ids of their characters.
struct Lineup {
    using Team = List<std::string>;

    /// A hero with two companions against up to three waves. The same seed gives the same battle.
    static Lineup Random(int seed);

    Ptr<BattleModeData> ToModeData() const;
    std::string ToString() const;

    Team Player = {"tinman"};  ///< The lead, then the companions.
    List<Team> Waves = {{"enemy_snuffling"}};
    int PlayerLevel = 1;
    int OpponentLevel = 1;
    FightType Type = FightType::TYPE_NORMAL;
    List<std::string> Hazards = {};
};

}  // namespace drive
