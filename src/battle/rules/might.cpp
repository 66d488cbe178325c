/*
 * Rates cards, heroes and companions as whole numbers. CalculatePropertyMight gathers one effect
 * into a RatedEffect, rates it on one target by its kind and scales that by its reach.
 * CalculateAbilityMight blends those ratings over the card's possible outcomes, adds the special
 * points, applies the mana weight and may average in child cards. CalculateActorMight multiplies
 * the average of the selected cards by the weighted statistics. The weights come from the
 * constants table, and a term whose default is 0 counts for nothing unless the table gives it a
 * value.
 */
#include "battle/rules/might.h"

#include "battle/actors/ability_controller.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/power.h"
#include "battle/rules/stat_growth.h"
#include "client/data/constants/might_constants.h"
#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/battle_data.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/evolution_data.h"
#include "client/data/tables/battle/property_data.h"
#include "client/data/tables/battle/stat_data.h"

namespace GameplayUtility {

using namespace GameplayCommon;
using namespace ConstantsManager::MightConstants;
namespace Attributes = ActorAttributeMappings;

namespace {

/// Scales by a percentage from the constants table.
int Weighted(int value, std::string_view key, int defaultPercent = 100)
{
    return IntPercentMod(value, ParseConstant(key, defaultPercent));
}

// Sums the statistics, each grown to the character's level, raised by gems and multiplied by its
// constant, on top of the table's unweighted offset. These weights are plain multipliers, not
// percentages: by the defaults, 10 points of initiative add 160 and 10 of health add 10.
int WeightedStatistics(const Character& character, const StatData& stats)
{
    static constexpr struct {
        StatDataType Type;
        const char* Key;
        int DefaultWeight;
    } Weights[] = {
        {StatDataType::Health, MIGHT_HEALTH, 1},
        {StatDataType::Strength, MIGHT_ATTACK, 4},
        {StatDataType::Defense, MIGHT_DEFENSE, 4},
        {StatDataType::Luck, MIGHT_LUCK, 2},
        {StatDataType::Evasion, MIGHT_EVASION, 4},
        {StatDataType::Initiative, MIGHT_INITIATIVE, 16},
    };

    int sum = stats.Offset;
    for (const auto& [type, key, defaultWeight] : Weights) {
        const int value = stats.Growth(type, character.Level) + character.GetGemValueByStatDataType(type);
        sum += ParseConstant(key, defaultWeight) * value;
    }
    return sum;
}

// For enemies and companions this writes to the cards: each rated card takes the level that
// matches the character's, and then its rarity alone sets the rating. Other classes rate the
// card's own effects and leave out its child cards. A card without a row, or with OmitMight,
// counts neither in the sum nor in the divisor.
int AverageCardMight(const Character& character, ClassTypes classType)
{
    int sum = 0;
    int count = 0;
    for (const auto& card : character.GetAbilitiesFromIds(character.Selected)) {
        const auto row = card->GetAbilityData();
        if (!row || row->OmitMight)
            continue;
        if (classType == ClassTypes::ENEMY || classType == ClassTypes::COMPANION) {
            card->Level = CharacterLevelToAbilityLevel(character.Level, row->Rarity);
            sum += CalculateEnemyAbilityMight(card->Level, row->Rarity);
        } else {
            sum += CalculateAbilityMight(card, {}, true);
        }
        ++count;
    }
    return base::Div(sum, count);
}

/// Effects with one `MightID` are one possible outcome of the card, and those with 0 are part of every outcome.
/// The result is the mean of the outcomes, by their weights.
int MightOfEffects(const Ptr<Ability>& card, const Ref<AbilityController>& controller)
{
    struct Outcome {
        int Might = 0;
        int Weight = 0;
    };
    // MightID counts from 1, so outcome n sits at n - 1. One slot for each effect is enough while
    // the ids run without gaps; an id past the end is left out.
    List<Outcome> outcomes(controller->PropertyControllers.size());
    int shared = 0;
    for (const auto& effect : controller->PropertyControllers) {
        const auto data = effect ? effect->GetPropertyData() : nullptr;
        if (!data)
            continue;
        const int might = IntPercentMod(CalculatePropertyMight(effect, card, controller, OwnLevel), data->MightMod);
        if (data->MightID == 0) {
            shared += might;
        } else if (outcomes.HasIndex(data->MightID - 1)) {
            outcomes[data->MightID - 1].Might += might;
            // Effects of one outcome add up their weights as well: two with 25 each make an
            // outcome of weight 50.
            outcomes[data->MightID - 1].Weight += data->MightWeight;
        }
    }

    int sum = 0;
    int totalWeight = 0;
    for (const Outcome& outcome : outcomes) {
        // Each outcome includes the shared part before it is weighted. With 10 shared and outcomes
        // of 100 and 200 at weight 20 each, this adds 22 and 42. The sum of 64 over a total weight
        // of 40 gives 160, so the weights need not add up to 100.
        sum += IntPercentMod(shared + outcome.Might, outcome.Weight);
        totalWeight += outcome.Weight;
    }
    return totalWeight >= 1 ? IntPercentDivision(sum, totalWeight) : 0;
}

// The key "this" stands for the card's own rating, which the caller has already worked out. Other
// entries are rated at the parent's level with their own children included, so a chain of child
// ids must never lead back to a card it came from. Ratings of 100 and 200 with weights 3 and 1
// give 500 / 4 = 125.
int MightWithChildren(int ownMight, const KeyValueList& childWeights, int level)
{
    int sum = 0;
    int totalWeight = 0;
    for (const auto& entry : childWeights) {
        const auto child = New<Ability>();
        child->Id = entry.Key;
        child->Level = level;
        sum += entry.GetValue() * (entry.Key == "this" ? ownMight : CalculateAbilityMight(child, {}, false));
        totalWeight += entry.GetValue();
    }
    return base::Div(sum, totalWeight);
}

/// What the rating of every kind of effect starts from.
struct RatedEffect {
    Ptr<PropertyData> Data;
    bool Instant = false;
    // Held without its sign, so that harm and help both rate as positive.
    int Power = 0;
    // In percent, as adjusted by RatedChance and not as the row states it.
    int Chance = 0;
    int Turns = 0;
};

// Raises the chance to a power, so that an exponent above 1 marks down unreliable effects and
// leaves certain ones alone. With the constant at 200 the exponent is 2: a chance of 50 becomes
// 0.25, or 25, while 100 stays 100. The default of 100 changes nothing.
int RatedChance(const PropertyData& data)
{
    const float exponent = IntPercentToFloat(ParseConstant(ABILITY_MIGHT_CHANCE_EXP, 100));
    return base::ToInt(static_cast<double>(Rounded(Power(IntPercentToFloat(data.Chance), exponent) * 100)));
}

// A duration of -1 has no number of turns to multiply by, so a fixed count takes its place: 1 for
// the two boosts and 5 for anything else.
int RatedTurns(const PropertyData& data)
{
    if (data.Duration != -1)
        return data.Duration;
    // A permanent boost is gone after one use.
    return data.TID == Attributes::POWER_BOOST || data.TID == Attributes::ATTRIBUTE_BOOST ? 1 : 5;
}

// Gives the percentage by which a rating for one target is scaled. Adaptive abilities have a
// constant of their own, whatever their pattern. An effect that follows the ability's targets
// counts as ADJACENT as soon as the ability has secondary targets.
int ReachWeight(const PropertyController& effect, const Ref<AbilityController>& ability)
{
    if (ability->UseAdaptiveTargetValues)
        return ParseConstant(ABILITY_MIGHT_ADAPTIVE, 100);
    const bool spreads = effect.UseAbilityTargets && !ability->SecondaryTargets.IsEmpty();
    return GetTargetWeight(spreads ? TargetTypes::ADJACENT : effect.TargetPatternIn(ability));
}

// Power times chance is the expected damage, and both critical terms are shares of it. Power 200
// at chance 50 expects 100; a CritRate of 20 under a constant of 50 then adds 10. Both critical
// constants default to 0.
int DamageMight(const RatedEffect& effect)
{
    const int expected = IntPercentMod(effect.Power, effect.Chance);
    const int criticalDamage
        = Weighted(IntPercentMod(expected, effect.Data->CritDamage), ABILITY_MIGHT_MOD_CRIT_DMG, 0);
    const int criticalRate = Weighted(IntPercentMod(expected, effect.Data->CritRate), ABILITY_MIGHT_MOD_CRIT_RATE, 0);
    return Weighted(expected + criticalDamage + criticalRate, ABILITY_MIGHT_DAMAGE_NORMALIZE);
}

// Adds healing over the turns to the immediate healing, which counts only for an instant effect.
// An amount of 100 over 3 turns with a duration constant of 50 gives 150, and being instant adds
// another 100, before the weights in asHealing. The chance plays no part.
int HealMight(const RatedEffect& effect, AbilityController& ability)
{
    const auto asHealing
        = [](int value) { return Weighted(Weighted(value, ABILITY_MIGHT_HEAL), ABILITY_MIGHT_SUPPORT_NORMALIZE); };

    const bool healsInShares = effect.Data->Duration >= 1 && !ability.HitValues.IsEmpty();
    const int power = healsInShares ? IntPercentMod(effect.Power, ability.GetHitValue(0, -1)) : effect.Power;
    // An ADDMULT power counts tenfold here: 15 is rated as 150.
    const int amount = effect.Data->ModType == ModTypes::ADDMULT ? 10 * power : power;
    const int overTime = asHealing(Weighted(effect.Turns * amount, ABILITY_MIGHT_DURATION, 0));
    return overTime + (effect.Instant ? asHealing(amount) : 0);
}

// Rates by how much is removed, without regard to power, chance or turns. With the default of 100,
// a whole group gives 100, ALL gives 300 and a single named effect gives 25.
int CleanseMight(const RatedEffect& effect)
{
    const std::string& what = effect.Data->TID;
    const int group = ParseConstant(ABILITY_MIGHT_CLEANSE, 100);
    if (what == Attributes::AILMENTS || what == Attributes::BUFFS || what == Attributes::DEBUFFS)
        return group;
    return what == Attributes::ALL ? 3 * group : IntPercentMod(group, 25);
}

// Serves buffs and debuffs alike, since the power has no sign. Three turns of power 20 make 60; a
// weight of 100 keeps that and a chance of 50 halves it to 30. The duration constant defaults to
// 0, which takes the whole rating to 0.
int BuffMight(const RatedEffect& effect)
{
    const int expected
        = IntPercentMod(IntPercentMod(effect.Turns * effect.Power, GetBuffWeight(effect.Data)), effect.Chance);
    return Weighted(Weighted(expected, ABILITY_MIGHT_BUFF_DURATION, 0), ABILITY_MIGHT_BUFF_NORMALIZE);
}

int AilmentMight(const RatedEffect& effect)
{
    // An instant ailment of no duration would otherwise be multiplied by 0 turns and lose its
    // rating.
    const int turns = effect.Instant && effect.Turns == 0 ? 1 : effect.Turns;
    const int hindrance = Weighted(
        IntPercentMod(GetAilmentWeight(effect.Data) * turns, effect.Chance), ABILITY_MIGHT_AILMENT_NORMALIZE);
    if (effect.Data->TID != Attributes::HEALTH)
        return hindrance;
    // An ailment on health also rates its damage. That part is not multiplied by the turns, unlike
    // the hindrance.
    return hindrance + Weighted(IntPercentMod(effect.Power, effect.Chance), ABILITY_MIGHT_DOT_NORMALIZE);
}

int MightOnOneTarget(const RatedEffect& effect, AbilityController& ability)
{
    switch (effect.Data->PropertyType) {
    case PropertyTypes::DAMAGE:
        return DamageMight(effect);
    case PropertyTypes::HEAL:
        return HealMight(effect, ability);
    case PropertyTypes::SHIELD:
        return Weighted(Weighted(effect.Power, ABILITY_MIGHT_SHIELD), ABILITY_MIGHT_SUPPORT_NORMALIZE);
    case PropertyTypes::CLEANSE:
        return Weighted(CleanseMight(effect), ABILITY_MIGHT_SUPPORT_NORMALIZE);
    case PropertyTypes::BUFF:
    case PropertyTypes::DEBUFF:
        return BuffMight(effect);
    case PropertyTypes::AILMENT:
        return AilmentMight(effect);
    default:
        return 0;
    }
}

/// The constant that the table names for the key, or 0 when it names none.
template<class Key>
int WeightFrom(const OrderedMap<Key, const char*>& constants, const std::type_identity_t<Key>& key, int defaultWeight)
{
    // Key is deduced from the map alone, because type_identity_t keeps the argument out of
    // deduction. A caller may therefore pass something that merely converts to the key type.
    const char* constant = constants.Get(key);
    return constant ? ParseConstant(constant, defaultWeight) : 0;
}

const OrderedMap<TargetTypes, const char*> TargetWeights = {
    {TargetTypes::SINGLE, ABILITY_MIGHT_SINGLE},
    {TargetTypes::DOUBLE, ABILITY_MIGHT_DOUBLE},
    {TargetTypes::TRIPLE, ABILITY_MIGHT_TRIPLE},
    {TargetTypes::ADJACENT, ABILITY_MIGHT_ADJACENT},
    {TargetTypes::RANDOM, ABILITY_MIGHT_RANDOM},
};

const OrderedMap<std::string, const char*> AilmentWeights = {
    {Attributes::KNOCKBACK, ABILITY_MIGHT_KNOCKBACK},
    {Attributes::STUN, ABILITY_MIGHT_STUN},
    {Attributes::SLEEP, ABILITY_MIGHT_SLEEP},
    {Attributes::BLIND, ABILITY_MIGHT_BLIND},
    {Attributes::SUPER_BLIND, ABILITY_MIGHT_OVERWHELEMED},
};

const OrderedMap<std::string, const char*> BuffWeights = {
    {Attributes::STRENGTH, ABILITY_MIGHT_BUFF_ATK},
    {Attributes::DEFENSE, ABILITY_MIGHT_BUFF_DEF},
    {Attributes::EVASION, ABILITY_MIGHT_BUFF_EVA},
    {Attributes::LUCK, ABILITY_MIGHT_BUFF_LUK},
    {Attributes::INITIATIVE, ABILITY_MIGHT_BUFF_INIT},
    {Attributes::POWER_BOOST, ABILITY_MIGHT_POW_BOOST},
    {Attributes::ATTRIBUTE_BOOST, ABILITY_MIGHT_POW_MOD},
    {Attributes::SPECIAL, ABILITY_MIGHT_SPECIAL},
};

// The position is the mana cost, from 0 to 10, so the order must not change.
const List<const char*> ManaWeights
    = {ABILITY_MANA_ZERO, ABILITY_MANA_ONE, ABILITY_MANA_TWO, ABILITY_MANA_THREE, ABILITY_MANA_FOUR, ABILITY_MANA_FIVE,
        ABILITY_MANA_SIX, ABILITY_MANA_SEVEN, ABILITY_MANA_EIGHT, ABILITY_MANA_NINE, ABILITY_MANA_TEN};

}  // namespace

int CalculateActorMight(const Ptr<Character>& character, std::string_view /*evolutionID*/)
{
    const auto row = character ? character->GetCharacterData() : nullptr;
    const auto stats = row ? character->GetStatData() : nullptr;
    if (!stats)
        return 0;
    // Multiplying before dividing keeps the fraction: 120 * 2500 / 1000 is 300, while 2500 / 1000
    // first would cut 2.5 down to 2 and give 240. The product has to fit an int.
    return Weighted(
        AverageCardMight(*character, row->ClassType) * WeightedStatistics(*character, *stats) / 1000, MIGHT_NORMALIZE);
}

int CalculateAbilityMight(const Ptr<Ability>& ability, const Ref<AbilityController>& abilityController, bool noChildren)
{
    const auto row = ability ? ability->GetAbilityData() : nullptr;
    if (!row)
        return 0;
    const auto controller
        = abilityController ? abilityController : AbilityController::GetAbilityController(ability->Id);
    if (!controller)
        return 0;

    // The mana weight scales effects and special points together: (180 + 20) at 110 percent gives
    // 220. A weight of 0 therefore wipes out the card's own rating.
    const int might = IntPercentMod(MightOfEffects(ability, controller) + GetSpecialWeight(row), GetManaWeight(row));
    if (!noChildren || row->ChildAbilityWeights.IsEmpty())
        return might;
    return MightWithChildren(might, row->ChildAbilityWeights, ability->Level);
}

// Needs a property and a controller, as neither is checked for null. A chance of 0 ends the work
// before any power is calculated.
int CalculatePropertyMight(const Ptr<PropertyController>& property, const Ptr<Ability>& ability,
    const Ref<AbilityController>& abilityController, int overrideLevel)
{
    const auto data = property->GetPropertyData();
    if (!data || data->Chance == 0)
        return 0;
    const RatedEffect effect{
        .Data = data,
        .Instant = property->Instant,
        .Power = Magnitude(CalculateAbilityPowerGrowth(abilityController, ability, property, overrideLevel)),
        .Chance = RatedChance(*data),
        .Turns = RatedTurns(*data),
    };
    return IntPercentMod(MightOnOneTarget(effect, *abilityController), ReachWeight(*property, abilityController));
}

// Rarity 1 and any value outside 2 to 5 rate as the lowest step.
int CalculateEnemyAbilityMight(int /*level*/, int rarity)
{
    switch (rarity) {
    case 2:
        return ParseConstant("enemy_abl_unc_min", 125);
    case 3:
        return ParseConstant("enemy_abl_rar_min", 150);
    case 4:
        return ParseConstant("enemy_abl_epi_min", 200);
    case 5:
        return ParseConstant("enemy_abl_leg_min", 300);
    default:
        return ParseConstant("enemy_abl_com_min", 100);
    }
}

// Goes from the companion's row to its evolution and from there to the statistics, and a missing
// link in either table gives 0. The companion and its character row themselves must exist.
// OwnLevel asks for the companion's current level; any other value replaces it.
int CalculateCompanionMight(const Ptr<Companion>& companion, int overrideLevel)
{
    const auto evolution = Tables()->Evolution->FindByPK(companion->GetCharacterData()->EvoLookup);
    const auto stats = evolution ? Tables()->Stats->FindByPK(evolution->Stat) : nullptr;
    const int level = overrideLevel == OwnLevel ? companion->Level.GetValue() : overrideLevel;
    return stats && level > 0 ? stats->Growth(StatDataType::Strength, level) : 0;
}

// The battle's recommended level serves as the number unchanged; no effect or statistic enters it.
int CalculateRecommendedBattleMight(const Ptr<BattleData>& data)
{
    return data ? static_cast<int>(data->RecommendedLevel) : 0;
}

// The constant is a percentage applied to a small count of points. At 2000, a LION card that adds
// 0, 1 or 2 points gets -20, 0 or 20, while a card of another class gets 20 for its first point.
// The defaults differ too: 100 for those two classes and 0 for the rest.
int GetSpecialWeight(const Ptr<AbilityData>& data)
{
    if (!data)
        return 0;
    // For these two, a card that adds one point is the norm.
    if (data->Class == ClassTypes::LION || data->Class == ClassTypes::SCARECROW)
        return Weighted(data->SpecialAdd - 1, ABILITY_MIGHT_SPECIAL);
    return Weighted(data->SpecialAdd, ABILITY_MIGHT_SPECIAL, 0);
}

// A cost outside the table gives 0, as does a missing card row.
int GetManaWeight(const Ptr<AbilityData>& adata)
{
    return adata && ManaWeights.HasIndex(adata->ManaCost) ? ParseConstant(ManaWeights[adata->ManaCost], 0) : 0;
}

// Has no fallback for AOE or ADJACENT_ALL, which are not in the table and weigh 0 here;
// GetAbilityTargetFactor maps them to a listed pattern first.
int GetTargetWeight(TargetTypes ttype)
{
    return WeightFrom(TargetWeights, ttype, 0);
}

int GetAbilityTargetFactor(TargetTypes ttype)
{
    if (ttype == TargetTypes::AOE)
        return GetAbilityTargetFactor(TargetTypes::TRIPLE);
    if (ttype == TargetTypes::ADJACENT_ALL)
        return GetAbilityTargetFactor(TargetTypes::ADJACENT);
    return WeightFrom(TargetWeights, ttype, 100);
}

// Looks up the class of the effect's family, not its TID as GetBuffWeight does. Without a family,
// or with a class that is not listed, the ailment has no hindrance value.
int GetAilmentWeight(const Ptr<PropertyData>& data)
{
    const auto family = data && !data->Family.empty() ? data->GetFamilyData() : nullptr;
    return family ? WeightFrom(AilmentWeights, family->FamilyClass, 0) : 0;
}

int GetBuffWeight(const Ptr<PropertyData>& data)
{
    return data ? WeightFrom(BuffWeights, data->TID, 100) : 0;
}

}  // namespace GameplayUtility
