#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/key_value.h"

namespace QEL::Client::Gamedata {

/// One level of a hero, or of its talents.
struct ExperienceData {
    static void Describe(base::Type<ExperienceData>& type);

    int Level = 0;
    int XpReq = 0;  ///< What it takes to get here from the level before.
    int XpTot = 0;
};

/// One level of the player.
struct PlayerExperienceData : ExperienceData {
    static void Describe(base::Type<PlayerExperienceData>& type);

    int MaxPVEEnergy = 0;
    KeyValueList LevelUpRewards;
    List<std::string> UnlockIDs;
};

/// The levels of heroes or of talents.
class ExperienceDataWrapper : public BaseGameData<ExperienceData, int> {
public:
    /// The progress towards the next level as a fraction; 1 at the top level.
    float CompletedLevelPercentage(int level, int xp) const;
};

/// The levels of the player.
class PlayerExperienceDataWrapper : public BaseGameData<PlayerExperienceData, int> {
public:
    /// The progress towards the next level as a fraction; 1 at the top level.
    float CompletedLevelPercentage(int level, int xp) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::ExperienceData;
using QEL::Client::Gamedata::PlayerExperienceData;
