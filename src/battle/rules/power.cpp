/*
 * Turns an effect's table row, its card's level and the attributes of both actors into one number.
 * `GetPropertyPowerValue` runs the chain: it scales the attribute, picks the attack factor and the
 * boost, has `CalculateAbilityPowerGrowth` grow the card's power and restore its sign, then
 * applies attack boost, weaknesses, defences, hazards and the number of enemies left. The value
 * type and the predicates on the effect's row decide which steps run. The value passes from step
 * to step as an integer, so the order of the steps is part of the result.
 */
#include "battle/rules/power.h"

#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "battle/rules/outputs/output_data.h"
#include "battle/rules/utility/ability_lookups.h"
#include "battle/rules/utility/sides.h"
#include "client/data/constants/might_constants.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/card_level_data.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/property_data.h"

namespace GameplayUtility {

using namespace GameplayCommon;
using base::Clamp;
namespace Attributes = ActorAttributeMappings;
namespace Keys = ConstantsManager::MightConstants;

namespace {

/// No boost makes another boost bigger.
bool TakesBoosts(const Ptr<PropertyData>& data)
{
    return data && data->TID != Attributes::ATTRIBUTE_BOOST && data->TID != Attributes::POWER_BOOST;
}

/// An attribute at the centre gives 100 percent, and each point from there moves that by a fraction of a point.
int AttributeFactor(int attribute)
{
    const int centre = ParseConstant("bat_atk_const", 100);
    // With 100 and 20 as the constants, an attribute of 150 gives 110 percent and one of 0 gives
    // 80. The floor at 0 keeps a very low attribute from turning damage into healing.
    return std::max(0, centre + IntPercentMod(ParseConstant("bat_stat_pow", 20), attribute - centre));
}

/// In hundredths.
int GrowthExponent(int rarity)
{
    switch (rarity) {
    case 2:
        return ParseConstant("abl_grow_unc", 600);
    case 3:
        return ParseConstant("abl_grow_rar", 400);
    case 4:
        return ParseConstant("abl_grow_epi", 300);
    case 5:
        return ParseConstant("abl_grow_leg", 200);
    // Also taken by a card without a table row, whose rarity counts as 0.
    default:
        return ParseConstant("abl_grow_com", 800);
    }
}

int GrowthPerLevel(TargetTypes pattern)
{
    switch (pattern) {
    case TargetTypes::SINGLE:
        return ParseConstant("abl_const_sng", 4);
    case TargetTypes::RANDOM:
        return ParseConstant("abl_const_sng", 3);
    case TargetTypes::DOUBLE:
        return ParseConstant("abl_const_dbl", 2);
    case TargetTypes::TRIPLE:
    case TargetTypes::AOE:
        return ParseConstant("abl_const_trp", 2);
    case TargetTypes::ADJACENT:
        return ParseConstant("abl_const_adj", 6);
    // Without a fixed rise, the curve covers the whole span between base and maximum power.
    default:
        return 0;
    }
}

/// Without its sign: a straight rise for each level, and a curve over what that leaves of the span.
int GrownPower(const PropertyData& data, const Ability& card, TargetTypes pattern, int overrideLevel)
{
    const auto cardRow = card.GetAbilityData();
    const int rarity = cardRow ? cardRow->Rarity : 0;
    const int maxLevel = Tables()->AbilityLevelRequirements->MaxLevelForRarity(rarity);
    // An override is not capped at the rarity's highest level; the clamp on the result is what
    // keeps the power within the row's range.
    const int level = overrideLevel >= 1 ? overrideLevel : Clamp(card.Level.GetValue(), 1, maxLevel);

    // A percentage grows with an exponent of 1 and no fixed rise, whatever the card's rarity or
    // pattern.
    const bool isPercentage = data.ModType == ModTypes::ADDMULT;
    const float exponent = IntPercentToFloat(isPercentage ? 100 : GrowthExponent(rarity));
    const int perLevel = isPercentage ? 0 : GrowthPerLevel(pattern);

    // Damage rows have negative powers, so growth works on magnitudes and the caller puts the sign
    // back.
    const int lowest = Magnitude(data.BasePower);
    const int highest = Magnitude(data.MaxPower);
    const int curveSpan = highest - perLevel * (maxLevel - 1) - lowest;
    const float progress = CurveProgress(level - 1, std::max(maxLevel - 1, 0), exponent);
    const float curve = Rounded(static_cast<float>(curveSpan) * progress);
    return Clamp(lowest + (level - 1) * perLevel + base::ToInt(static_cast<double>(curve)), lowest, highest);
}

/// In percent, by the class of whoever deals the damage.
int DamageFactor(const PropertyData& data, const Ref<ActorController>& actor)
{
    const auto character = GetCharacterRow(actor);
    if (data.PropertyType != PropertyTypes::DAMAGE || !character)
        return 100;

    const int general = ParseConstant(Keys::BATTLE_DAMAGE_MULTIPLIER, 100);
    switch (character->ClassType) {
    case ClassTypes::ENEMY:
        return IntPercentMod(ParseConstant("bat_en_dmg_factor", 100), general);
    case ClassTypes::COMPANION:
        return IntPercentMod(ParseConstant("bat_cm_dmg_factor", 100), general);
    case ClassTypes::FTE:
        return general;
    default:
        return IntPercentMod(ParseConstant("bat_pl_dmg_factor", 100), general);
    }
}

int ScalingAttribute(const PropertyData& data, const Ptr<Character>& hero)
{
    if (data.Attribute.empty())
        return 0;
    const bool isOwn = data.AttributeSource.empty() || data.AttributeSource == "source";
    // A hero record has no opponent to read from, so an effect that scales with its target counts
    // that attribute as 0 and keeps only `AttributeBase`.
    const int raw = isOwn ? Attributes::GetAttributeByID(hero, data.Attribute) : 0;
    return data.AttributeBase + IntPercentMod(raw, data.AttributeMod);
}

int ScalingAttribute(
    const Ptr<PropertyData>& data, const Ref<ActorController>& source, const Ref<ActorController>& target, bool initial)
{
    if (data->Attribute.empty())
        return 0;
    const int raw = GetActorAttribute(ScalesWithTarget(*data) ? target : source, data, initial);
    const int scaled = data->AttributeBase + IntPercentMod(raw, data->AttributeMod);
    // A row that takes less than the whole attribute never scales below 100: a base of 20 plus 50
    // percent of 100 is 70, and becomes 100. The overload for hero records has no such floor.
    return data->AttributeMod < 100 ? std::max(scaled, 100) : scaled;
}

/// Despite its name, each weakness to the effect's family halves the value.
int ApplyAilmentWeaknesses(int value, const Ptr<PropertyData>& data, const ActorController& target)
{
    // The loop does not stop at a match, so two matching weaknesses turn 80 into 20.
    for (const std::string& weakness : target.CharacterBase()->GetCharacterData()->AilmentWeakness) {
        if (HasFamilyClass(data, weakness))
            value = IntPercentMod(value, 50);
    }
    return value;
}

// Divides by the defence factor, then takes off the reductions one after the other, so they
// multiply and do not add up. A value of 220 against a factor of 110 becomes 200; a 25 percent
// affinity reduction leaves 150, and a 10 percent range reduction 135.
int ApplyDefenses(int value, const Ref<AbilityController>& ability, const Ref<ActorController>& target)
{
    const auto reduceBy = [&value](int percent) { value = IntPercentMod(value, 100 - percent); };

    value = IntPercentDivision(value, GetActorDefenseFactor(target));
    switch (GetAbilityAffinityType(ability)) {
    case AffinityTypes::STR:
        reduceBy(target->StrDamageReduction);
        break;
    case AffinityTypes::DEX:
        reduceBy(target->DexDamageReduction);
        break;
    case AffinityTypes::INT:
        reduceBy(target->IntDamageReduction);
        break;
    case AffinityTypes::ARM:
        reduceBy(target->ArmDamageReduction);
        break;
    default:
        break;
    }
    // Whatever is not `MELEE` counts as ranged.
    reduceBy(
        ability->AbilityRangeType == RangeTypes::MELEE ? target->MeleeDamageReduction : target->RangedDamageReduction);
    return value;
}

// `OwnLevel` without a card falls through to the last line. A result below 1 makes `GrownPower`
// read the card's level itself, clamped to its rarity; a higher one is used as it is.
int LevelToUse(const AbilityController& ability, int overrideLevel)
{
    if (overrideLevel == OwnLevel && ability.AbilityBase())
        return ability.AbilityBase()->Level;
    return overrideLevel < 0 ? 1 : overrideLevel;
}

}  // namespace

bool IsDamageLike(const Ptr<PropertyData>& data)
{
    return data
        && (data->PropertyType == PropertyTypes::DAMAGE
            || (data->PropertyType == PropertyTypes::AILMENT && data->TID == Attributes::HEALTH));
}

// Ailments are left out, even those on health, while a power boost counts although it takes no
// boosts itself.
bool CanDisplayPower(const Ptr<PropertyData>& data)
{
    if (!data)
        return false;
    const PropertyTypes type = data->PropertyType;
    return data->TID == Attributes::POWER_BOOST || type == PropertyTypes::DAMAGE || type == PropertyTypes::HEAL
        || type == PropertyTypes::SHIELD;
}

// The three predicates are nested: whatever takes the attack boost also takes the power boost, and
// whatever takes that also takes the attack factor. Heals and shields get the attack factor alone.
bool CanUsePowBoost(const Ptr<PropertyData>& data)
{
    return TakesBoosts(data) && (IsDamageLike(data) || data->PropertyType == PropertyTypes::NULL_);
}

bool CanUsePowMod(const Ptr<PropertyData>& data)
{
    if (!TakesBoosts(data))
        return false;
    return CanUsePowBoost(data) || data->PropertyType == PropertyTypes::HEAL
        || data->PropertyType == PropertyTypes::SHIELD;
}

bool CanUseAttackBoost(const Ptr<PropertyData>& data)
{
    return CanUsePowBoost(data) && (data->CanModAttribute || data->PropertyType == PropertyTypes::AILMENT);
}

bool HasFamilyClass(const Ptr<PropertyData>& data, std::string_view familyClass)
{
    const auto family = data && !data->Family.empty() ? data->GetFamilyData() : nullptr;
    // An empty class matches nothing, not even an empty `familyClass`.
    return family && !family->FamilyClass.empty() && base::EqualsIgnoreCase(family->FamilyClass, familyClass);
}

bool ScalesWithTarget(const PropertyData& data)
{
    return data.AttributeSource == "target";
}

int GetActorAttribute(const Ref<ActorController>& actor, const Ptr<PropertyData>& propertyData, bool getInitial)
{
    if (!propertyData || propertyData->Attribute.empty())
        return 0;
    return Attributes::GetAttributeByID(actor, propertyData->Attribute, getInitial);
}

int GetActorAttackFactor(int sourceAttribute)
{
    return AttributeFactor(sourceAttribute);
}

int GetActorDefenseFactor(const Ref<ActorController>& target)
{
    return AttributeFactor(target->Defense);
}

int GetAdaptiveMultiplier(int enemyCount)
{
    if (enemyCount == 1)
        return 200;
    return enemyCount == 2 ? 125 : 100;
}

// Expects the exact values of `GetAdaptiveMultiplier` and turns them into a divisor: a boost of 60
// becomes 20 at 100, 30 at 125, and stays 60 at 200.
int AbilityAdaptiveModToBoostFactor(int mod)
{
    if (mod == 100)
        return 300;
    return mod == 125 ? 200 : 100;
}

// Also leaves the value alone where no battle is running or the ability has no actor, since there
// is no opposing side to count.
int ScaleByEnemiesLeft(int value, const Ref<AbilityController>& ability)
{
    const auto battle = BattleManager::Instance();
    if (!ability->UseAdaptiveTargetValues || !battle || !battle->Factory() || !ability->Actor)
        return value;
    const int enemies = battle->Factory()->GetActorsByOwner(GetInverseOwner(ability->Actor->OwnerID)).Count();
    return IntPercentMod(value, GetAdaptiveMultiplier(enemies));
}

int GetPowerBoostFactorForTarget(int boost, const Ref<AbilityController>& ability, TargetTypes target)
{
    // An adaptive ability shares its boost by its current multiplier, and its target pattern is
    // not looked at.
    if (ability->UseAdaptiveTargetValues)
        return IntPercentDivision(boost, AbilityAdaptiveModToBoostFactor(ability->GetAdaptiveTargetValueMod()));

    const auto sharedBy
        = [boost](std::string_view key) { return IntPercentDivision(boost, ParseConstant(key, 100, true)); };
    switch (target) {
    case TargetTypes::DOUBLE:
        return sharedBy(Keys::ABILITY_MIGHT_DOUBLE);
    case TargetTypes::TRIPLE:
        return sharedBy(Keys::ABILITY_MIGHT_TRIPLE);
    case TargetTypes::ADJACENT:
        return sharedBy(Keys::ABILITY_MIGHT_ADJACENT);
    // `SINGLE`, `RANDOM` and `AOE` end up here, so each target gets the whole boost.
    default:
        return boost;
    }
}

int CalculateAbilityPowerGrowth(const Ptr<PropertyController>& property, const Ref<AbilityController>& ability,
    const Ptr<Ability>& abilityBase, int modifier, int boost, int overrideLevel)
{
    const auto data = property && ability ? property->GetPropertyData() : nullptr;
    if (!data)
        return 0;
    const auto card = abilityBase ? abilityBase : ability->AbilityBase();
    // Without a card there is no level to grow by: the row's base power is returned with its sign,
    // and `modifier`, `boost` and the damage factor are not applied.
    if (!card)
        return data->BasePower;

    const TargetTypes pattern = property->TargetPatternIn(ability);
    // The modifier scales the card's power but not the boost, while the damage factor scales both.
    // A grown power of 200 at 110 percent is 220; a boost share of 30 makes 250, and a damage
    // factor of 80 brings it to 200. The sign comes last, so the boost adds to the size of damage
    // and does not shrink it.
    const int power = IntPercentMod(GrownPower(*data, *card, pattern, overrideLevel), modifier);
    const int boosted = GetPowerBoostFactorForTarget(boost, ability, pattern) + power;
    return IntSign(data->BasePower) * IntPercentMod(boosted, DamageFactor(*data, ability->Actor));
}

int CalculateAbilityPowerGrowth(const Ref<AbilityController>& ability, const Ptr<Ability>& abilityBase,
    const Ptr<PropertyController>& property, int overrideLevel)
{
    // A modifier of 100 and a boost of 0 leave only the card's growth and the damage factor. Mind
    // that the parameters come in another order than above.
    return CalculateAbilityPowerGrowth(property, ability, abilityBase, 100, 0, overrideLevel);
}

int GetPropertyPowerValue(PropertyValueType valueType, const Ref<ActorController>& source,
    const Ptr<Character>& sourceData, const Ref<ActorController>& target, const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property, const Ptr<PropertyData>& data, int overrideLevel)
{
    if (!property || !ability || !data)
        return 0;
    const bool isLive = valueType == PropertyValueType::DAMAGE || valueType == PropertyValueType::PREVIEW;
    const bool isBook = valueType == PropertyValueType::BOOK;

    // A hero record takes precedence over `source`. Without one, `DAMAGE` and `PREVIEW` read
    // current attributes, and the other types initial ones.
    const int attribute
        = sourceData ? ScalingAttribute(*data, sourceData) : ScalingAttribute(data, source, target, !isLive);
    const int modifier = CanUsePowMod(data) ? GetActorAttackFactor(attribute) : 100;
    const int boost = isLive && source && CanUsePowBoost(data) ? source->PowerBoost.GetValue() : 0;
    // This acts on the controller that was passed in, even for a mere preview.
    property->Init(ability);

    // Growth reads the row from `property`, while the checks around it use `data`, so callers must
    // pass the row that belongs to the controller.
    int value
        = CalculateAbilityPowerGrowth(property, ability, {}, modifier, boost, LevelToUse(*ability, overrideLevel));
    // Here the power is a percentage of the scaled attribute: 25 of 80 gives 20. `CanUsePowMod` is
    // false for this type, so the attribute does not enter a second time through the attack
    // factor.
    if (data->PropertyType == PropertyTypes::MODIFY)
        value = IntPercentMod(attribute, value);
    // Comes after the step above, whose result can be negative too.
    if (valueType != PropertyValueType::DAMAGE)
        value = Magnitude(value);

    // The attack boost is that of the ability's own actor, whereas the power boost above came from
    // `source`.
    if (isLive && CanUseAttackBoost(data) && ability->Actor)
        value = IntPercentMod(value, 100 + ability->Actor->AttackBoost);
    // Dereferences the target without a check, which is why the live types need one.
    if (isLive)
        value = ApplyAilmentWeaknesses(value, data, *target);
    // `BASE` is reduced as well when a target is given; only `BOOK` leaves defences out
    // altogether.
    if (!isBook && target && IsDamageLike(data))
        value = ApplyDefenses(value, ability, target);
    if (IsBattleMode() && IsDamageLike(data)) {
        // The attacker's hazards go first, and the target's incoming ones work on their result.
        value = HazardManager::ProcessHazards(value, source, ability, property);
        value = HazardManager::ProcessHazards(value, target, HazardTypes::INCOMING_DAMAGE);
    }
    return isBook ? value : ScaleByEnemiesLeft(value, ability);
}

int GetPropertyPowerValue(PropertyValueType valueType, const Ref<ActorController>& source,
    const Ref<ActorController>& target, const Ref<AbilityController>& ability, const Ptr<PropertyController>& property,
    const Ptr<PropertyData>& data, int overrideLevel)
{
    return GetPropertyPowerValue(valueType, source, {}, target, ability, property, data, overrideLevel);
}

int GetPropertyPowerValue(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const Ptr<OutputData>& info, int overrideLevel)
{
    // A generic change has no controller, and so no power to compute.
    if (!info || !info->Controller)
        return 0;
    return GetPropertyPowerValue(PropertyValueType::DAMAGE, source, target, info->Controller->Ability, info->Controller,
        info->Data, overrideLevel);
}

int GetPropertyPowerValue(const Ptr<Character>& sourceData, const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property, const Ptr<PropertyData>& data, int overrideLevel)
{
    return GetPropertyPowerValue(PropertyValueType::BOOK, {}, sourceData, {}, ability, property, data, overrideLevel);
}

}  // namespace GameplayUtility
