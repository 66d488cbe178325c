/*
 * Computes what a stat is worth at a level, between a base and a maximum from the caller, and maps
 * hero levels to card levels. `CalculateActorStatGrowth` picks the curve by class: heroes and
 * companions share `GrowUpTo` with different level caps, while enemies add up two curves.
 */
#include "battle/rules/stat_growth.h"

#include "base/numbers.h"
#include "battle/rules/battle_numbers.h"
#include "client/data/tables/battle/card_level_data.h"

namespace GameplayUtility {

using base::Clamp;
using base::ToInt;

namespace {

int LevelCap()
{
    return ParseConstant("grow_lvl_cap", 60);
}

float HeroExponent()
{
    return IntPercentToFloat(ParseConstant("grow_chr_pow", 120));
}

int GrowUpTo(int cap, int baseStat, int maxStat, int level)
{
    // Both ends are returned exactly, past any rounding. Level 1 is tested first, so a cap of 1
    // gives the base.
    if (level == 1)
        return baseStat;
    if (level == cap)
        return maxStat;
    const float progress = CurveProgress(Clamp(level, 1, cap) - 1, cap - 1, HeroExponent());
    const float value = Rounded(static_cast<float>(baseStat) + static_cast<float>(maxStat - baseStat) * progress);
    return Clamp(ToInt(static_cast<double>(value)), baseStat, maxStat);
}

// Multiplies in single precision and widens afterwards; doing it the other way round could tip a
// result at a rounding edge.
int ShareOf(int span, float progress)
{
    return ToInt(static_cast<double>(static_cast<float>(span) * progress));
}

}  // namespace

// `rarity` matters to companions only.
int CalculateActorStatGrowth(GameplayCommon::ClassTypes ctype, int baseStat, int maxStat, int level, int rarity)
{
    switch (ctype) {
    case GameplayCommon::ClassTypes::ENEMY:
    case GameplayCommon::ClassTypes::FTE:
        return CalculateEnemyStatGrowth(baseStat, maxStat, level);
    case GameplayCommon::ClassTypes::COMPANION:
        return CalculateCompanionStatGrowth(baseStat, maxStat, rarity, level);
    default:
        return CalculateCharacterStatGrowth(baseStat, maxStat, level);
    }
}

int CalculateCharacterStatGrowth(int baseStat, int maxStat, int level)
{
    return GrowUpTo(LevelCap(), baseStat, maxStat, level);
}

// Takes rarity before level, the reverse of `CalculateActorStatGrowth`; both are ints, so a swap
// would compile.
int CalculateCompanionStatGrowth(int baseStat, int maxStat, int rarity, int level)
{
    return GrowUpTo(Tables()->CompanionLevelRequirements->MaxLevelForRarity(rarity), baseStat, maxStat, level);
}

int CalculateEnemyStatGrowth(int baseStat, int maxStat, int level)
{
    const int cap = LevelCap();
    if (level == 1)
        return baseStat;
    if (level == cap)
        return maxStat;

    const int bend = ParseConstant("grow_ene_cur", 40);
    const int earlySpan = IntPercentMod(maxStat - baseStat, ParseConstant("grow_ene_mod", 25));
    const float lateExponent = IntPercentToFloat(ParseConstant("grow_ene_pow", 140));
    // This part stops growing at `bend`, where the late one starts from 0. From 100 to 500 with 25
    // percent, the early span is 100, so full progress at the bend gives 200.
    const int early = ShareOf(earlySpan, CurveProgress(Clamp(level, 1, bend) - 1, bend - 1, HeroExponent()));
    const int late
        = ShareOf(maxStat - earlySpan, CurveProgress(Clamp(level - bend, 0, cap - bend), cap - bend, lateExponent));
    return Clamp(baseStat + early + late, baseStat, maxStat);
}

int CharacterLevelToAbilityLevel(int level, int rarity)
{
    const int highest = Tables()->AbilityLevelRequirements->MaxLevelForRarity(rarity);
    // With 30 card levels and a cap of 60, the ratio is 50 percent and hero level 30 gives 15. The
    // clamp lifts the lowest levels to 1.
    return Clamp(IntPercentMod(level, base::Div(highest * 100, LevelCap())), 1, highest);
}

}  // namespace GameplayUtility
