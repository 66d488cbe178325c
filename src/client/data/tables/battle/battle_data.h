#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/key_value.h"

namespace QEL::Client::Model {
class Character;
}

namespace QEL::Client::Gamedata {

/// An enemy team and its arena.
struct BattleData {
    static void Describe(base::Type<BattleData>& type);

    /// New records each time. An enemy without a row gives an empty entry.
    List<Ptr<Model::Character>> CreateEnemies(int levelDelta) const;
    List<Ptr<Model::Character>> Enemies() const { return CreateEnemies(0); }
    /// The enemies follow the player's distance from `IdealLevel`, within the two deltas.
    List<Ptr<Model::Character>> GetAdjustedEnemies(int playerLevel) const;
    /// The fraction of full health that comes back after the battle.
    float GetHealthRestored() const;

    std::string ID;
    std::string Description;
    int RecommendedMight = 0;
    int RecommendedLevel = 0;
    int IdealLevel = 0;  ///< 0 turns the scaling off.
    int LevelDeltaUpper = 0;
    int LevelDeltaLower = 0;
    List<std::string> Hazards;
    std::string RecommendedCharacter;
    std::string BattleType;
    std::string SceneID;
    KeyValueList _enemies;  ///< Character ids with their levels.
    List<std::string> AIOverrides;
    std::string _healthRestored;
};

class BattleWrapper : public BaseGameData<BattleData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::BattleData;
