/*
 * Works out, in separate steps, what one effect does to one target. The steps share an
 * `OutputData`: `CheckPropertyProc` marks it as dodged, resisted or nulled, `CalculateInitialMod`
 * and `CheckCriticalHit` read the dodge, and the bonus functions take their percentages from
 * `BaseOutput`, which must be set before they run. `ApplyPropertyToAttribute` finally changes the
 * actor and records the amount. Chances are drawn from a deterministic generator, so the number
 * and order of draws are part of the result.
 */
#include "battle/rules/hit_resolution.h"

#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "battle/rules/outputs/output_data.h"
#include "battle/rules/power.h"
#include "battle/rules/utility/ability_lookups.h"
#include "battle/rules/utility/sides.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/property_data.h"
#include "core/random_utility.h"

namespace GameplayUtility {

using namespace GameplayCommon;
namespace Attributes = ActorAttributeMappings;

namespace {

// Each call moves the shared sequence on. A draw added, removed or made conditional shifts the
// ones after it and breaks agreement with the peer.
int DrawPercent()
{
    return RandomUtility::RandRange_Deterministic(0, 100);
}

bool Carries(const ActorController& actor, std::string_view familyClass)
{
    return actor.PropertiesControl()->CountByFamily(familyClass) > 0;
}

bool IsImmune(const Ref<ActorController>& target, const Ptr<PropertyData>& data)
{
    // A target without a character row has no immunities.
    const auto character = GetCharacterRow(target);
    return character
        && character->AilmentNull.Any([&data](const std::string& name) { return HasFamilyClass(data, name); });
}

bool IsOfFamilyIn(const PropertyData& effect, const List<std::string>& ids)
{
    const auto family = effect.GetFamilyData();
    // The lists may name a family by its class or by its id, so both are tried.
    return family && (ids.Contains(family->FamilyClass) || ids.Contains(family->ID));
}

bool Cleanses(const PropertyData& cleanse, const PropertyData& effect)
{
    if (cleanse.TID == Attributes::AILMENTS)
        return IsOfFamilyIn(effect, Attributes::AllAilmentIDs());
    if (cleanse.TID == Attributes::DOTS)
        return IsOfFamilyIn(effect, Attributes::AllDOTIDs());
    // Buffs and debuffs share one list of ids and are told apart by the sign of `BasePower`; zero
    // counts as a buff.
    if (cleanse.TID == Attributes::BUFFS)
        return Attributes::AllBuffIDs().Contains(effect.TID) && effect.BasePower >= 0;
    if (cleanse.TID == Attributes::DEBUFFS)
        return Attributes::AllBuffIDs().Contains(effect.TID) && effect.BasePower < 0;
    // Any other cleanse removes effects on the same `TID` with the same sign: one with a
    // `BasePower` of -10 removes an effect of -30, but leaves one of +30.
    return effect.TID == cleanse.TID && IntSign(effect.BasePower) == IntSign(cleanse.BasePower);
}

}  // namespace

bool CheckPropertyProc(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo)
{
    const auto ability = outputInfo && outputInfo->Controller ? outputInfo->Controller->Ability : nullptr;
    if (!target || !ability || !ability->AbilityBase())
        return false;

    // Tested before the sides are compared, so protection also stops effects from the target's own
    // side.
    if (Carries(*target, Attributes::PROTECT)) {
        outputInfo->ElementOutputType = ElementOutputTypes::NULL_;
        return false;
    }
    // An effect from the target's own side lands without a draw, and before immunity is looked at.
    if (outputInfo->Source->OwnerID == target->OwnerID || Carries(*target, Attributes::PRECISION))
        return true;

    const auto data = outputInfo->Data;
    // Immunity comes before `PreciseHit`, so even a precise effect can be resisted.
    if (IsImmune(target, data)) {
        outputInfo->Resisted = true;
        return false;
    }
    if (data->PreciseHit)
        return true;

    const int roll = DrawPercent();
    // An effect that does no damage either lands or fails: with a `Chance` of 30, rolls below 30
    // land.
    if (!IsDamageLike(data))
        return roll < data->Chance;

    // Stunned or fallen targets cannot dodge, but the draw above has been made for them too, which
    // keeps the sequence independent of their state.
    const bool canDodge = !target->Stunned() && target->Health > 0;
    // With a `Chance` of 95, a `MissChance` of 5 and an evasion factor of 10 the limit is 80, and
    // a roll of 80 or more is a dodge. The function still returns true then; `CalculateInitialMod`
    // does the reduction.
    if (canDodge && roll >= data->Chance - outputInfo->Source->MissChance - GetActorEvasionFactor(target))
        outputInfo->Dodged = true;
    return true;
}

int GetActorEvasionFactor(const Ref<ActorController>& target)
{
    // An `Evasion` of 50 with a multiplier of 10 percent gives 5 points. The floor at zero keeps
    // negative evasion from raising the hit chance.
    return std::max(0, IntPercentMod(target->Evasion, ParseConstant("bat_eva_mult", 10)));
}

int CalculateInitialMod(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const Ptr<OutputData>& outputInfo, int hitValue)
{
    if (!outputInfo)
        return 0;
    int power = GetPropertyPowerValue(source, target, outputInfo, OwnLevel);
    if (outputInfo->Dodged) {
        const auto data = outputInfo->Data;
        const bool lowersHealth
            = data->PropertyType == PropertyTypes::MODIFY && data->TID == Attributes::HEALTH && power < 0;
        // Only harmful output is reduced by a dodge. The hit's share is applied afterwards: a
        // power of 200 with a mitigation value of 40 becomes 80, and a hit worth 50 percent leaves
        // 40.
        if (IsDamageLike(data) || lowersHealth)
            power = IntPercentMod(power, ParseConstant("bat_eva_mit", 100));
    }
    return IntPercentMod(power, hitValue);
}

bool CheckCriticalHit(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const Ptr<OutputData>& outputInfo, bool debugForce)
{
    if (!outputInfo || outputInfo->Dodged)
        return false;
    if (debugForce)
        return true;

    // Drawn even where it cannot matter: the peer draws it too.
    int roll = DrawPercent();
    if (Carries(*target, Attributes::CRITICAL_MITIGATE))
        return false;
    // A hazard on the attacker replaces the roll, but the draw has been made by now, so the
    // sequence is the same with and without the hazard.
    if (IsBattleMode())
        roll = HazardManager::ProcessHazards(roll, source, HazardTypes::CRITICAL_CHANCE);
    // A `CritRate` of 10, a luck factor of 5 and a mitigation of 3 give a limit of 12, so rolls up
    // to 11 are critical.
    return roll < outputInfo->Data->CritRate + GetActorCriticalFactor(source) - target->CriticalMitigation;
}

int GetActorCriticalFactor(const Ref<ActorController>& source)
{
    return std::max(0, IntPercentMod(source->Luck, ParseConstant("bat_crit_mult", 10)));
}

int CalculateCriticalHitBonus(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo)
{
    // Only instant effects on health earn a critical bonus.
    if (!outputInfo || !target || outputInfo->Data->TID != Attributes::HEALTH || !outputInfo->Controller->Instant)
        return 0;
    // The two percentages are added before they are applied: a base of 100 and a `CritDamage` of
    // 50 turn a `BaseOutput` of 200 into a bonus of 300. The attacker's hazards then scale that
    // bonus.
    const int percent = ParseConstant("bat_crit_base", 100) + outputInfo->Data->CritDamage;
    const int bonus = IntPercentMod(outputInfo->BaseOutput, percent);
    return IsBattleMode() ? HazardManager::ProcessHazards(bonus, outputInfo->Source, HazardTypes::CRITICAL_DAMAGE)
                          : bonus;
}

bool AffinityBeats(AffinityTypes attacker, AffinityTypes defender)
{
    using enum AffinityTypes;
    // The four affinities form a ring: STR beats INT, INT beats ARM, ARM beats DEX and DEX beats
    // STR. Equal, opposite and other affinities beat nothing.
    return (attacker == STR && defender == INT) || (attacker == INT && defender == ARM)
        || (attacker == ARM && defender == DEX) || (attacker == DEX && defender == STR);
}

int CalculateAffinityBonus(
    const Ref<ActorController>&, const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo)
{
    if (!outputInfo || outputInfo->Data->PropertyType != PropertyTypes::DAMAGE
        || outputInfo->Data->TID != Attributes::HEALTH)
        return 0;
    const auto defender = GetCharacterRow(target);
    // There is no penalty for the reverse case: an attacker whose affinity is beaten by the
    // defender's gets 0, like a neutral one.
    if (!defender || !AffinityBeats(GetAbilityAffinityType(outputInfo->Controller->Ability), defender->AffinityType))
        return 0;
    return IntPercentMod(outputInfo->BaseOutput, ParseConstant("bat_bonus_aff", 100));
}

int ProcessElementalBonus(
    const Ref<ActorController>&, const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo)
{
    if (!outputInfo || outputInfo->Data->TID != Attributes::HEALTH)
        return 0;
    const auto defender = GetCharacterRow(target);
    const auto card = RowOf(outputInfo->Controller->Ability);
    if (!defender || !card)
        return 0;

    const int value = outputInfo->BaseOutput;
    const int bonus = IntPercentMod(value, ParseConstant("bat_bonus_elem", 100));
    // The lists are tried from drain to weakness and the first match wins, so an element listed as
    // both drained and weak is drained.
    if (defender->ElementDrain.Contains(card->ElementType)) {
        outputInfo->ElementOutputType = ElementOutputTypes::DRAIN;
        // With a `BaseOutput` of -100 this gives 200, which added to the base turns the loss into
        // a gain of 100. The null case below gives 100, which cancels the base.
        return Magnitude(2 * value);
    }
    if (defender->ElementNull.Contains(card->ElementType)) {
        outputInfo->SuccessfulHit = false;
        outputInfo->ElementOutputType = ElementOutputTypes::NULL_;
        return Magnitude(value);
    }
    if (defender->ElementStrengths.Contains(card->ElementType)) {
        outputInfo->ElementOutputType = ElementOutputTypes::STRENGTH;
        // The sign follows the base: for -100 and 50 percent the bonus is -50, so a strength
        // returns 50 and softens the hit, while a weakness returns -50 and deepens it.
        return -bonus;
    }
    if (defender->ElementWeaknesses.Contains(card->ElementType)) {
        outputInfo->ElementOutputType = ElementOutputTypes::WEAKNESS;
        return bonus;
    }
    return 0;
}

void CleansePropertiesByTypes(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo)
{
    if (!outputInfo)
        return;
    const auto effects = target->PropertiesControl();
    // The matching effects are collected into a list of their own before they are removed, so
    // nothing is taken out while the search is still running.
    effects->RemoveProperties(effects->GetAllProperties().FindAll([&outputInfo](const Ptr<ActiveProperty>& instance) {
        return instance->Property && instance->Data && Cleanses(*outputInfo->Data, *instance->Data);
    }));
}

int ApplyPropertyToAttribute(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo)
{
    if (!outputInfo || !target || !outputInfo->Controller || !outputInfo->Controller->GetPropertyData())
        return 0;
    // `TotalApplied` holds what the adjustment reports, not the amount that was asked for.
    outputInfo->TotalApplied = Attributes::AdjustAttributeByOutputInfo(target, outputInfo);
    return outputInfo->TotalApplied;
}

bool CheckFamilyForTurnShuffle(const Ptr<PropertyData>& data)
{
    // Initiative is recognized by the attribute that the effect changes, haste and slow by the
    // effect's family.
    return data
        && (data->TID == Attributes::INITIATIVE || data->Family == Attributes::HASTE
            || data->Family == Attributes::SLOW);
}

}  // namespace GameplayUtility
