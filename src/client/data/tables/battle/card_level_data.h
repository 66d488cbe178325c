#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

// What it takes to level a card. Ability cards and companions each have a table of every kind here.

namespace QEL::Client::Gamedata {

inline constexpr int CommonRarity = 1;
inline constexpr int LegendaryRarity = 5;
/// The highest level of a card whose table sets no limit.
inline constexpr int DefaultMaxCardLevel = 20;

/// The duplicates that it takes to reach a level; -1 where a rarity cannot reach it.
struct AbilityLevelRequirementsData {
    static void Describe(base::Type<AbilityLevelRequirementsData>& type);

    int ForRarity(int rarity) const;

    int Level = 0;
    int RequiredDuplicatesCommon = 0;
    int RequiredDuplicatesUncommon = 0;
    int RequiredDuplicatesRare = 0;
    int RequiredDuplicatesEpic = 0;
    int RequiredDuplicatesLegendary = 0;
};

/// The essence that it takes to reach a level.
struct AbilityCostRequirementsData {
    static void Describe(base::Type<AbilityCostRequirementsData>& type);

    int ForRarity(int rarity) const;

    int Level = 0;
    int RequiredEssenceCommon = 0;
    int RequiredEssenceUncommon = 0;
    int RequiredEssenceRare = 0;
    int RequiredEssenceEpic = 0;
    int RequiredEssenceLegendary = 0;
};

/// The experience for reaching a level.
struct AbilityUpgradeXpData {
    static void Describe(base::Type<AbilityUpgradeXpData>& type);

    int ForRarity(int rarity) const;

    int Level = 0;
    int XpCommon = 0;
    int XpUncommon = 0;
    int XpRare = 0;
    int XpEpic = 0;
    int XpLegendary = 0;
};

/// Duplicates by level. An unknown rarity counts as common.
class AbilityLevelRequirementsDataWrapper : public BaseGameData<AbilityLevelRequirementsData, int> {
public:
    int RequiredDuplicatesForLevel(int level, int rarity) const;
    /// The position, not the level, of the row before the rarity's first -1.
    int MaxLevelForRarity(int rarity) const;

private:
    int FindMaxLevel(int rarity) const;

    mutable int MaxLevelCommon = 0;
    mutable int MaxLevelUncommon = 0;
    mutable int MaxLevelRare = 0;
    mutable int MaxLevelEpic = 0;
    mutable int MaxLevelLegendary = 0;
};

/// Essence by level. An unknown rarity counts as common.
class AbilityCostRequirementsDataWrapper : public BaseGameData<AbilityCostRequirementsData, int> {
public:
    int RequiredEssenceForLevel(int level, int rarity) const;
};

/// Experience by level. An unknown rarity earns none.
class AbilityUpgradeXpDataWrapper : public BaseGameData<AbilityUpgradeXpData, int> {
public:
    int GetXpReward(int level, int rarity) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::AbilityCostRequirementsData;
using QEL::Client::Gamedata::AbilityLevelRequirementsData;
using QEL::Client::Gamedata::AbilityUpgradeXpData;
