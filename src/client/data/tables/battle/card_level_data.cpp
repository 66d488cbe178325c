/*
 * Answers what a card needs or earns at a level, from three tables with a row per level and a
 * column per rarity. A wrapper finds the row by level, and the row picks the column in
 * `ForRarity`; a level without a row gives 0. `ColumnOf` fixes the column order, so the arrays
 * here must run from common to legendary. The highest level of a rarity comes from a scan of the
 * duplicates table and is then kept in the wrapper.
 */
#include "client/data/tables/battle/card_level_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

namespace {

bool IsKnownRarity(int rarity)
{
    return rarity >= CommonRarity && rarity <= LegendaryRarity;
}

size_t ColumnOf(int rarity)
{
    // Rarities 1 to 5 become columns 0 to 4. Any other value falls to column 0, which keeps the
    // array index in range.
    return IsKnownRarity(rarity) ? rarity - CommonRarity : 0;
}

}  // namespace

void AbilityLevelRequirementsData::Describe(base::Type<AbilityLevelRequirementsData>& type)
{
    type.Field("level", &AbilityLevelRequirementsData::Level)
        .Field("req_abil_com", &AbilityLevelRequirementsData::RequiredDuplicatesCommon)
        .Field("req_abil_unc", &AbilityLevelRequirementsData::RequiredDuplicatesUncommon)
        .Field("req_abil_rar", &AbilityLevelRequirementsData::RequiredDuplicatesRare)
        .Field("req_abil_epi", &AbilityLevelRequirementsData::RequiredDuplicatesEpic)
        .Field("req_abil_leg", &AbilityLevelRequirementsData::RequiredDuplicatesLegendary);
}

int AbilityLevelRequirementsData::ForRarity(int rarity) const
{
    return std::array{RequiredDuplicatesCommon, RequiredDuplicatesUncommon, RequiredDuplicatesRare,
        RequiredDuplicatesEpic, RequiredDuplicatesLegendary}[ColumnOf(rarity)];
}

void AbilityCostRequirementsData::Describe(base::Type<AbilityCostRequirementsData>& type)
{
    type.Field("level", &AbilityCostRequirementsData::Level)
        .Field("req_ess_com", &AbilityCostRequirementsData::RequiredEssenceCommon)
        .Field("req_ess_unc", &AbilityCostRequirementsData::RequiredEssenceUncommon)
        .Field("req_ess_rar", &AbilityCostRequirementsData::RequiredEssenceRare)
        .Field("req_ess_epi", &AbilityCostRequirementsData::RequiredEssenceEpic)
        .Field("req_ess_leg", &AbilityCostRequirementsData::RequiredEssenceLegendary);
}

int AbilityCostRequirementsData::ForRarity(int rarity) const
{
    return std::array{RequiredEssenceCommon, RequiredEssenceUncommon, RequiredEssenceRare, RequiredEssenceEpic,
        RequiredEssenceLegendary}[ColumnOf(rarity)];
}

void AbilityUpgradeXpData::Describe(base::Type<AbilityUpgradeXpData>& type)
{
    type.Field("level", &AbilityUpgradeXpData::Level)
        .Field("upg_xp_com", &AbilityUpgradeXpData::XpCommon)
        .Field("upg_xp_unc", &AbilityUpgradeXpData::XpUncommon)
        .Field("upg_xp_rar", &AbilityUpgradeXpData::XpRare)
        .Field("upg_xp_epi", &AbilityUpgradeXpData::XpEpic)
        .Field("upg_xp_leg", &AbilityUpgradeXpData::XpLegendary);
}

int AbilityUpgradeXpData::ForRarity(int rarity) const
{
    // The check is needed because `ColumnOf` alone would give an unknown rarity the common
    // experience: rarity 3 reads `XpRare`, rarity 9 gives 0.
    return IsKnownRarity(rarity) ? std::array{XpCommon, XpUncommon, XpRare, XpEpic, XpLegendary}[ColumnOf(rarity)] : 0;
}

int AbilityLevelRequirementsDataWrapper::RequiredDuplicatesForLevel(int level, int rarity) const
{
    const auto row = FindByPK(level);
    // A -1 in the row passes through to the caller, so "cannot be reached" differs from the 0 of a
    // missing row.
    return row ? row->ForRarity(rarity) : 0;
}

int AbilityLevelRequirementsDataWrapper::MaxLevelForRarity(int rarity) const
{
    // The array holds pointers so that the reference reaches the member itself and the assignment
    // below fills the cache. An unknown rarity shares the common entry, which fits, since
    // `ForRarity` reads the common column for it too.
    int& maximum = *std::array{
        &MaxLevelCommon, &MaxLevelUncommon, &MaxLevelRare, &MaxLevelEpic, &MaxLevelLegendary}[ColumnOf(rarity)];
    // 0 marks a maximum that is not yet known. A stored one is not searched again, so the rows
    // must be read before the first call.
    if (maximum == 0)
        maximum = FindMaxLevel(rarity);
    return maximum;
}

int AbilityLevelRequirementsDataWrapper::FindMaxLevel(int rarity) const
{
    const int firstUnreachable = Items.FindIndex([rarity](const auto& row) { return row->ForRarity(rarity) == -1; });
    // With the first -1 at index 11 the result is 10. A negative index means that no row holds -1,
    // and the default of 20 applies.
    return firstUnreachable < 0 ? DefaultMaxCardLevel : firstUnreachable - 1;
}

int AbilityCostRequirementsDataWrapper::RequiredEssenceForLevel(int level, int rarity) const
{
    const auto row = FindByPK(level);
    return row ? row->ForRarity(rarity) : 0;
}

int AbilityUpgradeXpDataWrapper::GetXpReward(int level, int rarity) const
{
    const auto row = FindByPK(level);
    return row ? row->ForRarity(rarity) : 0;
}

}  // namespace QEL::Client::Gamedata
