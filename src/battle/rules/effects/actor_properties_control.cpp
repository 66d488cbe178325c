/*
 * Holds the effects on one actor, each with the turn of its expiry, and moves them along with the
 * actor's events. `AddProperty` decides whether a new effect is dropped, renews older instances,
 * acts at once or is stored. In the status damage phase a routine lets recurring and delayed
 * effects act and removes part of the expired ones; the buff check phase clears what is left.
 * Removals go through `RemoveProperty`, which deactivates an instance before it leaves the map.
 */
#include "battle/rules/effects/actor_properties_control.h"

#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "battle/rules/outputs/output_manager.h"
#include "client/data/tables/battle/property_data.h"

using GameplayCommon::PropertyTypes;

namespace {

// Reads the effect without a test, so it may only be given instances from `Effects()`, which
// leaves out icon entries.
bool IsHarmful(const Ptr<ActiveProperty>& instance)
{
    return instance->Property->IsPropertyType(PropertyTypes::DAMAGE)
        || instance->Property->IsPropertyType(PropertyTypes::AILMENT);
}

bool IsShield(const Ptr<ActiveProperty>& instance)
{
    return instance->Property->IsPropertyType(PropertyTypes::SHIELD);
}

/// Makes the effect act once more, as a forced hit. It passes without a word when the effect's user is gone.
void ActAgain(const Ptr<ActiveProperty>& instance)
{
    const auto ledger = OutputManager::Instance();
    if (!ledger)
        return;
    const auto effect = instance->Property;
    // The output is looked up only after the action has been readied, under the group of its
    // primary hit. If none is found, the effect does not act.
    OutputManager::ReadyAction(effect, effect, instance->Target, true);
    const std::string actionID = effect->GetOutputActionID(0, OutputManagerUtility::PrimaryHit);
    if (const auto output
        = ledger->GetOutputFromGroup(OutputManagerUtility::FormatGroupIDFromActionID(actionID), effect->ID))
        instance->Activate(output);
}

}  // namespace

// Must come before effects are added, since the other methods use `Target` untested. `OnDestroyed`
// ends the registration made here.
void ActorPropertiesControl::Init(const Ref<ActorController>& target)
{
    if (!target)
        return;
    Target = target;
    Target->RegisterActorEventHandlers(this);
}

void ActorPropertiesControl::OnDestroyed()
{
    if (Target)
        Target->UnregisterActorEventHandlers(this);
}

void ActorPropertiesControl::AddProperty(
    const Ptr<OutputData>& outputInfo, const Ptr<PropertyController>& e, const Ref<ActorController>& source)
{
    const auto data = e ? e->GetPropertyData() : nullptr;
    if (!data)
        return;

    const bool isShield = data->TID == ActorAttributeMappings::SHIELD;
    // A `SHIELD_REMOVED` event removes every shield instance. The old shield therefore goes before
    // the new instance is stored, or the event would take both.
    if (isShield)
        Target->ExpireShield();
    if (e->ResetPrevious && outputInfo->SuccessfulHit)
        Renew(data->ID, ExpiryAfter(data->Duration));

    // `Stack` is the number of instances allowed beyond the first. With 2, counts of 0, 1 and 2
    // let another one in, and a count of 3 is full.
    const bool stackIsFull = CountById(data->ID) > data->Stack;
    if (stackIsFull && !e->ResetPrevious)
        return;

    const auto instance = New<ActiveProperty>(source, Target, e);
    if ((outputInfo->Dodged || !outputInfo->SuccessfulHit) && data->PropertyType == PropertyTypes::DAMAGE)
        Target->Miss(true);
    // A failed hit is shown on the target but never stored.
    if (!outputInfo->SuccessfulHit) {
        Target->OutputInfo(outputInfo);
        return;
    }

    // While saved game data loads, the instance is stored without acting. On a full stack only a
    // shield acts again; other effects just have their time renewed.
    if (e->Instant && (!stackIsFull || isShield) && !BattleManager::LoadingPrevGameData)
        instance->Activate(outputInfo);
    AddProperty(outputInfo, instance);
}

void ActorPropertiesControl::AddProperty(const Ptr<OutputData>& output, const Ptr<ActiveProperty>& newActiveProperty)
{
    // An effect with a duration of 0 may have acted already, but leaves no instance, so nothing is
    // undone later.
    if (!output || !output->Data || !output->Controller || !newActiveProperty || output->Data->Duration == 0)
        return;
    const int expiry = HazardManager::ProcessHazards(
        ExpiryAfter(newActiveProperty->Data->Duration), output->Target, newActiveProperty);
    // Hazards may have changed the expiry, so a full stack is renewed again here with the final
    // turn, and the new instance is not stored.
    if (output->Controller->ResetPrevious && CountById(output->Data->ID) > output->Data->Stack)
        Renew(output->Data->ID, expiry);
    else
        _activeProperties.Set(newActiveProperty, expiry);
}

// Such an entry has no effect behind it and is skipped wherever `Effects()` is used.
void ActorPropertiesControl::AddAffinityActiveProperty(const std::string& id)
{
    _activeProperties.Add(New<ActiveProperty>(id), NeverExpires);
}

int ActorPropertiesControl::ExpiryAfter(int duration) const
{
    // On the target's turn 4, a duration of 3 expires at turn 7. The marker for endless effects
    // must be passed on as it is and not added to a turn.
    return duration == NeverExpires ? NeverExpires : Target->TurnCount() + duration;
}

// True only on the exact turn, and false for an instance that has left the map meanwhile. Turns
// already past are left to `ClearExpired`.
bool ActorPropertiesControl::ExpiresNow(const Ptr<ActiveProperty>& instance) const
{
    const int* expiry = _activeProperties.Find(instance);
    return expiry && *expiry == Target->TurnCount();
}

void ActorPropertiesControl::Renew(std::string_view id, int expiry)
{
    for (const auto& instance : GetProperties(id))
        _activeProperties.Set(instance, expiry);
}

// Taken by value, so the instance lives until the end of the call even if the map held the last
// other pointer. Removing an instance twice is harmless, as the second call finds nothing.
void ActorPropertiesControl::RemoveProperty(Ptr<ActiveProperty> instance)
{
    if (!_activeProperties.Contains(instance))
        return;
    instance->Deactivate();
    _activeProperties.Remove(instance);
    if (instance->Property)
        _propertiesRemovedLastTurn.Add(instance->Property->ID);
}

// Matches the controller itself and not its id, and removes only the first instance that has it.
void ActorPropertiesControl::RemoveProperty(const Ptr<PropertyController>& property)
{
    RemoveProperty(Effects().Find([&property](const auto& instance) { return instance->Property == property; }));
}

void ActorPropertiesControl::RemoveProperties(std::string_view id)
{
    RemoveProperties(GetProperties(id));
}

void ActorPropertiesControl::RemoveProperties(const Instances& instances)
{
    for (const auto& instance : instances)
        RemoveProperty(instance);
}

// Takes the icon entries too, unlike the removals that start from `Effects()`.
void ActorPropertiesControl::RemoveAllProperties()
{
    RemoveProperties(GetAllProperties());
}

void ActorPropertiesControl::OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args)
{
    if (!actor)
        return;
    switch (args->ActorEvent) {
    case ActorEvents::SHIELD_REMOVED:
        RemoveProperties(Effects().FindAll(IsShield));
        break;
    case ActorEvents::PHASE_CHANGE:
        if (args->Source->ActionPhase() == ActionPhases::STATUS_DAMAGE)
            HandleStatusDamagePhase(actor);
        else if (args->Source->ActionPhase() == ActionPhases::BUFF_CHECK)
            HandleBuffCheckPhase(actor);
        break;
    case ActorEvents::TURN_READY:
        // The list thus holds the ids removed since the last `TURN_READY`.
        _propertiesRemovedLastTurn.Clear();
        break;
    default:
        break;
    }
    CheckInterruptibleProperties(args->ActorEvent);
}

void ActorPropertiesControl::HandleStatusDamagePhase(const Ref<ActorController>& actor)
{
    // Buffs and debuffs last through the turn in which they expire.
    StartRoutine(CheckRecur(Types{PropertyTypes::BUFF, PropertyTypes::DEBUFF}, [actor] {
        // The routine waits between effects, so the actor may be gone by the time this runs.
        if (actor)
            actor->OnPropertyRecurComplete();
    }));
}

void ActorPropertiesControl::HandleBuffCheckPhase(const Ref<ActorController>& actor)
{
    ClearExpired();
    actor->OnPropertyRecurComplete();
}

// The callback runs even without an output manager, so the phase still gets its completion call.
// By then the state is idle again.
Routine ActorPropertiesControl::CheckRecur(std::optional<Types> filterTypes, std::function<void()> cb)
{
    State = ControlStates::CHECK_RECUR;
    if (OutputManager::Instance())
        co_await RunStatusEffects(std::move(filterTypes));
    State = ControlStates::IDLE;
    if (cb)
        cb();
}

// The filter is taken by value because the routine outlives its caller's arguments once it waits.
Routine ActorPropertiesControl::RunStatusEffects(std::optional<Types> filterTypes)
{
    // Instances may come and go during the waits, so all three lists are made first.
    Instances recurring = Effects().FindAll([](const auto& instance) { return instance->Property->Recurring; });
    recurring.SortBy(IsHarmful);
    const Instances due = Effects().FindAll(
        [this](const auto& instance) { return !instance->Property->Recurring && ExpiresNow(instance); });
    // Without a filter nothing from `due` is removed here. With one, the listed types stay for
    // `ClearExpired`.
    Instances spent = due.FindAll(
        [&](const auto& instance) { return filterTypes && !filterTypes->Contains(instance->Data->PropertyType); });

    for (const auto& instance : recurring) {
        ActAgain(instance);
        // Tested after the effect has acted, so a recurring effect still acts on its last turn.
        if (ExpiresNow(instance))
            spent.Add(instance);
        co_await Seconds(RECUR_INTERVAL_TIME);
    }
    for (const auto& instance : due) {
        if (instance->Property->DelayedActivation)
            ActAgain(instance);
    }
    // Removal waits until all have acted, so no effect is undone by this routine before the others
    // have had their turn.
    for (const auto& instance : spent)
        RemoveProperty(instance->Property);
}

void ActorPropertiesControl::ClearExpired(const Types& ignoreTypes)
{
    const Instances expired = Effects().FindAll([&](const Ptr<ActiveProperty>& instance) {
        const int expiry = _activeProperties.At(instance);
        // Uses <= so that an effect whose turn was passed over, say expiry 5 on turn 6, still
        // goes.
        return expiry != NeverExpires && expiry <= Target->TurnCount()
            && !ignoreTypes.Contains(instance->Data->PropertyType);
    });
    for (const auto& instance : expired) {
        // Expiring one shield can remove the other shield instances through the event, so each is
        // looked up again before the shield is expired once more.
        if (_activeProperties.Contains(instance) && IsShield(instance))
            Target->ExpireShield();
        RemoveProperty(instance);
    }
}

void ActorPropertiesControl::CheckInterruptibleProperties(ActorEvents actorEvent)
{
    const auto battle = BattleManager::Instance();
    if (!battle)
        return;
    RemoveProperties(Effects().FindAll([&](const Ptr<ActiveProperty>& instance) {
        // An effect cannot be interrupted in the battle turn in which it was added, so the events
        // around its own arrival do not remove it.
        return instance->GameTurnAdded != battle->TurnCount && instance->Property->IsInterruptibleBy(actorEvent);
    }));
}

// Returns a new list, so callers may remove instances while they loop over it, and may use
// `Property` without a test.
ActorPropertiesControl::Instances ActorPropertiesControl::Effects() const
{
    return GetAllProperties().FindAll([](const auto& instance) { return instance->Property != nullptr; });
}

ActorPropertiesControl::Instances ActorPropertiesControl::GetProperties(std::string_view id) const
{
    return Effects().FindAll([id](const auto& instance) { return instance->Property->ID == id; });
}

int ActorPropertiesControl::CountByFamily(std::string_view family) const
{
    return CountByFamilies({std::string(family)});
}

// Compares the family's class, and skips effects that have no family data. Each instance counts,
// so two of one effect make 2.
int ActorPropertiesControl::CountByFamilies(const List<std::string>& families) const
{
    return Effects().Count([&families](const Ptr<ActiveProperty>& instance) {
        const auto family = instance->Property->GetFamilyData();
        return family && families.Contains(family->FamilyClass);
    });
}

// Lists the family named in the effect's row, which is not the `FamilyClass` that
// `CountByFamilies` compares.
List<std::string> ActorPropertiesControl::GetActiveFamilies() const
{
    List<std::string> families;
    for (const auto& instance : Effects())
        families.AddUnique(instance->Data->Family);
    return families;
}

// Three instances of one effect give a single id.
List<std::string> ActorPropertiesControl::GetActiveIDs() const
{
    List<std::string> ids;
    for (const auto& instance : Effects())
        ids.AddUnique(instance->Property->ID);
    return ids;
}
