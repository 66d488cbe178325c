/*
 * Binds the columns of an evolution row to its fields and follows NextEvoId to the row of the next
 * step, so the steps form a chain linked by id.
 */
#include "client/data/tables/battle/evolution_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void EvolutionData::Describe(base::Type<EvolutionData>& type)
{
    type.Field("id", &EvolutionData::ID)
        .Field("stat", &EvolutionData::Stat)
        .Field("skin", &EvolutionData::Skin)
        .Field("level", &EvolutionData::Level)
        .Field("level_req", &EvolutionData::LevelRequired)
        .Field("next_id", &EvolutionData::NextEvoId)
        .Field("gem_slots_unlocked", &EvolutionData::GemSlotsUnlocked)
        .Field("chr_req_items", &EvolutionData::CharacterRequiredItems)
        .Field("abil_req_items", &EvolutionData::AbilityRequiredItems);
}

Ptr<EvolutionData> EvolutionData::GetNextEvoData() const
{
    // An empty id marks the end of the chain and skips the lookup, so the tables need to be loaded
    // only for a step that has a successor.
    return NextEvoId.empty() ? nullptr : Tables()->Evolution->FindByPK(NextEvoId);
}

KeyValueList EvolutionData::GetNextEvoCharacterRequiredItems() const
{
    // The items come from the next step's row, not from this one, because a row lists what it
    // takes to reach itself.
    const auto next = GetNextEvoData();
    return next ? next->CharacterRequiredItems : KeyValueList();
}

}  // namespace QEL::Client::Gamedata
