/*
 * Sorts the hazards of a battle into two lists and applies them in two ways. `Init` fills both
 * lists; `AddPassiveAbilities` then changes the actors from the first list, so it has to run after
 * `Init`. The second list is consulted on request by the `ProcessHazards` overloads, which go
 * through `HazardsOn` to drop hazards that have run out or are for another owner.
 * `CountHazardDurations` advances the counters which that filter reads. The static calls reach the
 * lists through `_instance`.
 */
#include "battle/rules/hazards/hazard_manager.h"

#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/battle_numbers.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/tables/battle/property_data.h"

using namespace GameplayCommon;
using GameplayUtility::IntPercentMod;

namespace {

// Decides which list a hazard joins in `Init`. The kinds named here are applied to the actors once
// and are never counted, since `CountHazardDurations` walks only the other list. A new passive
// kind also needs a case in `ApplyPassive`.
bool IsPassive(HazardTypes type)
{
    return type == HazardTypes::PROPERTY || type == HazardTypes::ADD_STAT || type == HazardTypes::ADDMULT_STAT;
}

// A hazard without a filter is for every actor; otherwise the filter must equal the actor's owner
// exactly.
bool IsFor(const HazardData& hazard, const ActorController& actor)
{
    return hazard.TagFilter.empty() || hazard.TagFilter == actor.OwnerID;
}

// Builds a card that has only an id, and loads it as an ability of the actor. If loading gives
// nothing, the actor stays as it was.
void GrantAbility(const Ref<ActorController>& actor, const std::string& abilityID)
{
    const auto card = New<Ability>();
    card->Id = abilityID;
    const auto ability = AbilityController::LoadAbility(actor, card);
    if (!ability)
        return;
    // The ability and its effects each have their own registration, so the battle manager is added
    // to both. This happens before the actor receives the ability, so it is never in the actor's
    // list without its listener.
    ability->RegisterForEvents(BattleManager::Instance());
    for (const auto& effect : ability->PropertyControllers)
        effect->RegisterForEvents(BattleManager::Instance());
    actor->AbilityControllers.Add(ability);
}

void ApplyPassive(const HazardData& hazard, const Ref<ActorController>& actor)
{
    if (hazard.HazardType == HazardTypes::PROPERTY) {
        GrantAbility(actor, hazard.TargetID);
        return;
    }
    // Only the two stat kinds get this far, because `IsPassive` admits three kinds and `PROPERTY`
    // has returned above. Any further passive kind would be treated as `ADDMULT` here.
    const ModTypes modType = hazard.HazardType == HazardTypes::ADD_STAT ? ModTypes::ADD : ModTypes::ADDMULT;
    ActorAttributeMappings::AdjustAttributeByID(actor, hazard.TargetID, hazard.ModValue, modType);
}

/// Compared as text, so a `TargetID` that names no value matches nothing.
template<class Enum>
bool Names(const HazardData& hazard, Enum value)
{
    // `NONE` is ruled out first, so an ability without a class, affinity or element does not match
    // a row whose `TargetID` reads "NONE".
    return value != Enum::NONE && EnumName(value) == hazard.TargetID;
}

bool ScalesDamageOf(const HazardData& hazard, const Ref<AbilityController>& ability, const PropertyController& effect)
{
    switch (hazard.HazardType) {
    case HazardTypes::ALL_DAMAGE:
        return true;
    case HazardTypes::CLASS_DAMAGE:
        return Names(hazard, GameplayUtility::GetAbilityClassType(ability));
    case HazardTypes::AFFINITY_DAMAGE:
        return Names(hazard, GameplayUtility::GetAbilityAffinityType(ability));
    case HazardTypes::ELEMENT_DAMAGE:
        return Names(hazard, GameplayUtility::GetAbilityElementType(ability));
    case HazardTypes::FAMILY_DAMAGE:
        return effect.IsFamilyClass(hazard.TargetID);
    // Critical, mana, duration and other kinds share the list with the damage kinds, and must not
    // scale damage here.
    default:
        return false;
    }
}

}  // namespace

void HazardManager::Init(const List<std::string>& hazardStrings, const List<std::string>& consumables)
{
    List<std::string> ids = hazardStrings;
    // Consumables come after the arena's hazards. The order matters, because `FirstHazard` and the
    // lookups that stop at the first match prefer earlier entries. An id given twice yields two
    // hazards, each with its own counter.
    ids.AddRange(consumables);
    for (const auto& row : ParseHazardDatas(ids)) {
        const auto hazard = New<HazardController>(HazardController{row});
        if (!FirstHazard)
            FirstHazard = hazard;
        (IsPassive(row->HazardType) ? _abilities : _hazards).Add(hazard);
    }
}

void HazardManager::AddPassiveAbilities(const List<Ref<ActorController>>& actors)
{
    for (const auto& hazard : _abilities) {
        for (const auto& actor : actors) {
            if (actor && IsFor(*hazard->HazardData, *actor))
                ApplyPassive(*hazard->HazardData, actor);
        }
    }
}

List<Ptr<HazardController>> HazardManager::HazardsOn(const Ref<ActorController>& actor)
{
    if (!_instance || !actor)
        return {};
    // With a `TriggerCount` of 3 a hazard passes while its counter is 0 to 3 and drops out at the
    // fourth count. A count of zero or less never runs out.
    return _instance->_hazards.FindAll(
        [&actor](const auto& hazard) { return hazard->Enabled() && IsFor(*hazard->HazardData, *actor); });
}

int HazardManager::ProcessHazards(int input, const Ref<ActorController>& target, const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property)
{
    if (!ability || !property)
        return input;
    for (const auto& hazard : HazardsOn(target)) {
        // Hazards compound, each working on the result of the one before: two of 150 percent turn
        // 200 into 300 and then 450, not 400.
        if (ScalesDamageOf(*hazard->HazardData, ability, *property))
            input = IntPercentMod(input, hazard->HazardData->ModValue);
    }
    return input;
}

int HazardManager::ProcessHazards(int input, const Ref<ActorController>& target, HazardTypes htype)
{
    // Hazards that have run out are already filtered away, so a later one of the same kind takes
    // over when the first ends.
    const auto first
        = HazardsOn(target).Find([htype](const auto& hazard) { return hazard->HazardData->HazardType == htype; });
    if (!first)
        return input;
    switch (htype) {
    case HazardTypes::CRITICAL_CHANCE:
    case HazardTypes::FILL_MANA:
    case HazardTypes::FILL_SPECIAL:
        // The input is dropped here. For a critical chance it was a roll, which `CheckCriticalHit`
        // compares with `<`, so a lower `ModValue` makes criticals likelier.
        return first->HazardData->ModValue;
    case HazardTypes::CRITICAL_DAMAGE:
    case HazardTypes::INCOMING_DAMAGE:
        return IntPercentMod(input, first->HazardData->ModValue);
    default:
        return input;
    }
}

int HazardManager::ProcessHazards(int input, const Ref<ActorController>& target, const Ptr<ActiveProperty>& a)
{
    const auto family = a && a->Data ? a->Data->GetFamilyData() : nullptr;
    if (!family)
        return input;
    for (const auto& hazard : HazardsOn(target)) {
        const HazardData& row = *hazard->HazardData;
        // The first hazard that names the effect's family class decides, and its value replaces
        // the input. Effects without family data keep their input.
        if (row.HazardType == HazardTypes::PROPERTY_DURATION && row.TargetID == family->FamilyClass)
            return row.ModValue;
    }
    return input;
}

void HazardManager::CountHazardDurations(const Ref<ActorController>& target)
{
    if (!_instance || !target)
        return;
    // A hazard without a filter counts the turns of all actors together: with a `TriggerCount` of
    // 4 and two actors taking turns, it lasts two turns for each.
    for (const auto& hazard : _instance->_hazards) {
        if (IsFor(*hazard->HazardData, *target))
            hazard->Count();
    }
}

Ptr<HazardController> HazardManager::GetFirstHazard()
{
    return _instance ? _instance->FirstHazard : nullptr;
}

ActivePropertyMap HazardManager::GetActiveComsumables(const Ref<ActorController>& target)
{
    ActivePropertyMap icons;
    for (const auto& hazard : HazardsOn(target)) {
        // Rows without a `HUDDisplay` get no icon. A hazard that never ends is entered with -1
        // from `GetRemaining`.
        if (!hazard->HazardData->HUDDisplay.empty())
            icons.Add(New<ActiveProperty>(hazard->HazardData->HUDDisplay), hazard->GetRemaining());
    }
    return icons;
}

// Keeps the order of the ids and any repeats. The result can be shorter than `ids`, so positions
// in the two lists need not agree.
List<Ptr<HazardData>> HazardManager::ParseHazardDatas(const List<std::string>& ids)
{
    if (!Tables())
        return {};
    List<Ptr<HazardData>> rows;
    for (const std::string& id : ids) {
        if (const auto row = Tables()->Hazards->FindByPK(id))
            rows.Add(row);
    }
    return rows;
}
