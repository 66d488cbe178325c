/*
 * Flattens the waves into one list, first wave first, and appends the ids of the given items, none
 * of which may be null.
 */
#include "app/modes/battle_mode_data.h"

List<Ptr<Character>> BattleModeData::GetAllEnemies() const
{
    List<Ptr<Character>> enemies;
    for (const BattleWave& wave : Waves)
        enemies.AddRange(wave.Enemies);
    return enemies;
}

void BattleModeData::FormatConsumables(const List<Ptr<ItemData>>& consumables)
{
    for (const Ptr<ItemData>& item : consumables)
        BattleConsumablesIDs.Add(item->ID);
}
