#pragma once

#include "client/data/gameplay_common.h"

// The curves that lead a statistic from its value at level 1 to its value at the level cap.

namespace GameplayUtility {

/// Picks the curve by the class. Only companions use the rarity.
int CalculateActorStatGrowth(GameplayCommon::ClassTypes ctype, int baseStat, int maxStat, int level, int rarity);
int CalculateCharacterStatGrowth(int baseStat, int maxStat, int level);
/// The heroes' curve, ending at the highest level of the rarity.
int CalculateCompanionStatGrowth(int baseStat, int maxStat, int rarity, int level);
/// Gentle at first and then steep. It overshoots, and so reaches `maxStat` a little before the cap.
int CalculateEnemyStatGrowth(int baseStat, int maxStat, int level);

/// The card level that goes with a character level. Rounding can keep it one below the card's highest.
int CharacterLevelToAbilityLevel(int level, int rarity);

}  // namespace GameplayUtility
