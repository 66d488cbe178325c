#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/key_value.h"
#include "core/safe_int.h"

namespace QEL::Client::Gamedata {

/// One step of a character's evolution, with what it takes to reach it.
struct EvolutionData {
    static void Describe(base::Type<EvolutionData>& type);

    /// None at the last step.
    Ptr<EvolutionData> GetNextEvoData() const;
    /// Empty at the last step.
    KeyValueList GetNextEvoCharacterRequiredItems() const;

    std::string ID;
    std::string Stat;
    std::string Skin;
    SafeInt Level;  ///< The step, from 0.
    SafeInt LevelRequired;
    std::string NextEvoId;
    SafeInt GemSlotsUnlocked;
    KeyValueList CharacterRequiredItems;
    KeyValueList AbilityRequiredItems;
};

class EvolutionWrapper : public BaseGameData<EvolutionData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::EvolutionData;
