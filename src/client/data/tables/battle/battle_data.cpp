/*
 * Turns a battle row into enemy characters, at their listed levels or shifted to suit the player.
 * Both ways end in `CreateEnemies`, which applies one shift to the whole team, so the level gaps
 * between enemies stay as designed. The created list is not kept in the row.
 */
#include "client/data/tables/battle/battle_data.h"

#include "base/numbers.h"
#include "base/type.h"
#include "client/data/model/heroes/character.h"

namespace QEL::Client::Gamedata {

void BattleData::Describe(base::Type<BattleData>& type)
{
    type.Field("id", &BattleData::ID)
        .Field("did", &BattleData::Description)
        .Field("might", &BattleData::RecommendedMight)
        .Field("rec_lv", &BattleData::RecommendedLevel)
        .Field("lvideal", &BattleData::IdealLevel)
        .Field("lvdeltau", &BattleData::LevelDeltaUpper)
        .Field("lvdeltad", &BattleData::LevelDeltaLower)
        .Field("hazards", &BattleData::Hazards)
        .Field("rec_ch", &BattleData::RecommendedCharacter)
        .Field("battle_type", &BattleData::BattleType)
        .Field("sid", &BattleData::SceneID)
        .Field("enemies", &BattleData::_enemies)
        .Field("ai_overrides", &BattleData::AIOverrides)
        .Field("health_restored", &BattleData::_healthRestored);
}

List<Ptr<Character>> BattleData::CreateEnemies(int levelDelta) const
{
    return _enemies.Map([levelDelta](const auto& enemy) {
        return Character::PopulateEnemyAbilities(Character::CreateCharacter(enemy.Key, enemy.GetValue() + levelDelta));
    });
}

List<Ptr<Character>> BattleData::GetAdjustedEnemies(int playerLevel) const
{
    // With `IdealLevel` 10 and deltas of -3 and 5, a level 20 player gives 10, held to 5, and a
    // level 4 player gives -6, held to -3. The lower delta carries its own sign.
    return CreateEnemies(IdealLevel > 0 ? base::Clamp(playerLevel - IdealLevel, LevelDeltaLower, LevelDeltaUpper) : 0);
}

float BattleData::GetHealthRestored() const
{
    // The text is a percentage: "25" gives 0.25, and text that does not parse gives 0.
    return static_cast<float>(base::ParseInt(_healthRestored).value_or(0)) / 100;
}

}  // namespace QEL::Client::Gamedata
