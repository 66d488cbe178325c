#pragma once

#include "app/modes/battle_mode.h"
#include "base/numbers.h"
#include "tests/support/battle_test.h"

/// Battles of our content fought as a player of the recommended level who has upgraded little would fight them, with
/// the starter heroes in turn. With ZANTH_BALANCE=n, the balance tables fight each battle n times and print a line.
class BalanceTest : public BattleTest {
public:
    static constexpr const char* Heroes[] = {"dizuzir", "scarecrow", "tinman", "lion"};

    static const char* HeroOf(int seed) { return Heroes[seed % std::size(Heroes)]; }

    /// How often the tables fight each battle, or none when no table is wanted.
    static std::optional<int> WantedTries()
    {
        const char* wanted = std::getenv("ZANTH_BALANCE");
        return base::ParseInt(wanted ? wanted : "");
    }

    /// Sets up the battle of a node, as the seed's hero, or the one given, with two companions, in its arena. It has
    /// yet to start.
    void SetUpAtRecommendedLevel(const Ptr<BattleData>& battle, int seed, const std::string& hero = {})
    {
        const int level = battle->RecommendedLevel;
        const Lineup team{.Player = {hero.empty() ? HeroOf(seed) : hero, "comp_burr", "comp_tallow"},
            .PlayerLevel = level,
            .Hazards = battle->Hazards};
        const Ptr<BattleModeData> data = team.ToModeData();
        for (const Ptr<Ability>& card : data->QuickStartOverrideCharacter->Abilities)
            card->Level = 1 + level / 4;
        for (const Ptr<Character>& companion : data->Companions)
            companion->Level = 1 + level / 2;
        data->Waves = BattleMode::ConstructWaves(battle->GetAdjustedEnemies(level));
        data->LevelID = battle->SceneID;
        SetUpBattle(data, seed);
    }
};
