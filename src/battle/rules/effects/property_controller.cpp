/*
 * Binds an effect to its ability, turns fired triggers into activations or removals, and applies
 * the effect to a target or lifts it again. `OnTriggered` gets its targets from
 * `GetPayloadTargets`, then goes to `OutputManager` to activate or to the target's
 * `PropertiesControl` to remove. `Activate` and `Deactivate` do the work on one target. They also
 * leave behind the last targets and the event log, from which conditions are answered later.
 * `UnInit` must run before `Init` can bind again.
 */
#include "battle/rules/effects/property_controller.h"

#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/hit_resolution.h"
#include "battle/rules/logic/trigger.h"
#include "battle/rules/outputs/output_manager.h"
#include "battle/rules/triggered/ecfx_controller.h"
#include "client/data/tables/battle/property_data.h"
#include "fx/actor/actor_animation_control.h"

using OutputManagerUtility::PrimaryHit;
using ZANTHLogic::Trigger;

namespace {

Ref<ActorController> ActorAbove(const Ref<ZANTHLogic::IConditional>& node)
{
    return Trigger::SearchUpwards(node, GameplayCommon::CoreTypes::ACTOR).As<ActorController>();
}

Ref<ActorAnimationControl> AnimationOf(const Ref<ActorController>& actor)
{
    return actor ? actor->ActorAnimControl : nullptr;
}

}  // namespace

void PropertyController::Init(const Ref<AbilityController>& ability)
{
    // A repeated call changes nothing, not even `Ability`. The flag is also set for a template's
    // effect that stops below, so binding that one to an actor's ability later takes an `UnInit`
    // first.
    if (_initialized)
        return;
    _initialized = true;
    Ability = ability;

    // The card figures also bind the effects of templates. Those must not hear the battle: they would fire, and use up
    // draws, on the one peer that looked at the card.
    if (!GetSourceActor())
        return;
    InitTriggers();
    ECFXController::InitializeGroup(this, ActivationECFXActions);
    ECFXController::InitializeGroup(this, DeactivationECFXActions);
    // A copy, so that joining the two lists leaves `ActivationECFXActions` as it is.
    auto actions = ActivationECFXActions;
    actions.AddRange(DeactivationECFXActions);
    ECFXController::UpdateChains(actions);
}

// Binds the triggers alone, without the ECFX actions and without asking for an actor.
// `_initialized` stays as it was.
void PropertyController::InitFromSim(const Ref<AbilityController>& ability)
{
    Ability = ability;
    InitTriggers();
}

void PropertyController::InitTriggers()
{
    Trigger::InitGroup(ActivationTriggers, this, this, Ability);
    Trigger::InitGroup(DeactivationTriggers, this, this, Ability);
}

void PropertyController::UnInit()
{
    if (!_initialized)
        return;
    _initialized = false;
    Trigger::UnInitGroup(ActivationTriggers, this);
    Trigger::UnInitGroup(DeactivationTriggers, this);
    ECFXController::UninitializeGroup(ActivationECFXActions);
    ECFXController::UninitializeGroup(DeactivationECFXActions);
}

void PropertyController::RegisterForEvents(const Ref<IPropertyListener>& listener)
{
    // Removing first keeps a listener that registers twice from hearing each event twice.
    UnregisterForEvents(listener);
    if (listener)
        _onPropertyEvent.Add(listener, &IPropertyListener::OnPropertyEvent);
}

void PropertyController::UnregisterForEvents(const Ref<IPropertyListener>& listener)
{
    _onPropertyEvent.Remove(listener, &IPropertyListener::OnPropertyEvent);
}

void PropertyController::Post(const Ptr<PropertyEventArgs>& args)
{
    if (BattleManager::LoadingPrevGameData)
        return;
    if (args->EventType == PropertyEvents::ACTIVATED)
        _prevEventsLastActivation.Clear();
    // Logged before it is sent, so a listener that asks for `prev_states` finds this event in the
    // list. Since ACTIVATED clears the log, the list runs from the latest activation onwards.
    _prevEventsLastActivation.Add(args);
    _onPropertyEvent(args);
}

void PropertyController::Post(PropertyEvents event, const Ref<ActorController>& target, const Ptr<base::Object>& data)
{
    const auto args = New<PropertyEventArgs>();
    args->Source = this;
    args->Data = data;
    args->EventType = event;
    args->Target = target;
    Post(args);
}

void PropertyController::Activate(
    const Ptr<OutputData>& output, const Ref<ActorController>& source, const Ref<ActorController>& target)
{
    ++ActivationCount;
    _lastTargets = {target};
    if (!output)
        return;

    target->OutputInfo(output);
    if (output->SuccessfulHit)
        TakeHold(output, target);
    target->ActorInteraction(source, output->OutputValue);
    // Set after `TakeHold` has posted ACTIVATED, so a listener that asks for `LastOutputInfo`
    // during that event still gets the previous output.
    _lastOutputInfo = output;
    if (const auto animation = AnimationOf(GetSourceActor()))
        animation->AddAnimOverrides(AnimOverrides);
}

void PropertyController::TakeHold(const Ptr<OutputData>& output, const Ref<ActorController>& target)
{
    // The attribute changes first, so `Dead()` is asked after the output has counted, and the
    // listeners of ACTIVATED find the change already made.
    GameplayUtility::ApplyPropertyToAttribute(target, output);
    if (FreezeCharacterAnim && !target->Dead() && target->ActorAnimControl)
        target->ActorAnimControl->SetAnimatorSpeed(0);
    if (Ability)
        Ability->ReshuffleTurns = GameplayUtility::CheckFamilyForTurnShuffle(GetPropertyData());
    Post(PropertyEvents::ACTIVATED, target);
}

void PropertyController::Deactivate(const Ref<ActorController>& target)
{
    const auto animation = AnimationOf(GetSourceActor());
    if (!animation)
        return;
    // A shield is cleared whole, its maximum too, and not by the amount that this effect gave.
    if (const auto data = GetPropertyData(); data && data->TID == ActorAttributeMappings::SHIELD) {
        target->Shield = 0;
        target->MaxShield = 0;
    }
    // Set before the event, which itself names no target, so that `GetTargets` already answers
    // with the actor being left.
    _lastTargets = {target};
    Post(PropertyEvents::DEACTIVATED);
    animation->RemoveAnimOverrides(AnimOverrides);
}

// Leaves `ActivationCount`, the last targets and the animation alone. After a miss only the
// remembered output changes.
void PropertyController::ReApply(const Ptr<OutputData>& output, const Ref<ActorController>& target)
{
    if (!output)
        return;
    if (output->SuccessfulHit)
        ActorAttributeMappings::AdjustAttributeByOutputInfo(target, output);
    _lastOutputInfo = output;
}

void PropertyController::OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload)
{
    if (!payload)
        return;
    // A trigger that is not among the activation triggers is taken for a deactivation trigger.
    const bool activates = ActivationTriggers.Contains(payload->TriggerSource);
    for (const auto& target : GetPayloadTargets(*payload)) {
        if (!target)
            continue;
        if (activates)
            OutputManager::ReadyAndActivateAction(
                ID, this, payload->EventData->Initiator, target, 0, PrimaryHit, false);
        else
            target->PropertiesControl()->RemoveProperty(Ptr<PropertyController>(this));
    }
}

// `UseSourceAsTargetBase` wins over the other settings and ignores the kind of event. Otherwise
// the event must be an ability's or an actor's. With `UseAbilityTargets`, which is on by default,
// an actor event yields no targets, because only an ability event brings a target list.
List<Ref<ActorController>> PropertyController::GetPayloadTargets(const ZANTHLogic::TriggerPayload& payload)
{
    const auto targetsSeenBy = [this](const Ref<ActorController>& actor) {
        return actor ? actor->GetTargetsFromType(FactionType, TargetType, SelfCastOnly) : ActorController::Actors();
    };
    if (UseSourceAsTargetBase)
        return targetsSeenBy(ActorAbove(Ability));

    const BattleManagerEventCategories category = payload.TriggerSource->EventCategory;
    const auto abilityEvent
        = category == BattleManagerEventCategories::ABILITY ? payload.EventData->Args.As<AbilityEventArgs>() : nullptr;
    if (!abilityEvent && category != BattleManagerEventCategories::ACTOR)
        return {};
    if (UseAbilityTargets)
        return abilityEvent ? abilityEvent->Targets : ActorController::Actors();

    const auto initiator = ActorAbove(payload.EventData->Initiator);
    // A null initiator can give a list with one null in it, which `OnTriggered` skips.
    return UseInitiatorAsTarget ? ActorController::Actors{initiator} : targetsSeenBy(initiator);
}

Ref<ActorController> PropertyController::GetSourceActor()
{
    return Ability ? Ability->Actor : nullptr;
}

std::string PropertyController::GetOutputActionID(int primaryID, int secondaryID)
{
    const std::string tag = OutputManager::PROPERTY_ACTIVATOR_TAG;
    const auto actor = GetSourceActor();
    if (!actor)
        return tag + ID + (Ability ? "ERROR - No Ability Actor" : "ERROR - No Ability");
    // Ids asked for before and after an `Activate` differ, since the count has gone up, say from 0
    // to 1.
    return OutputManagerUtility::FormatActionID(actor->UniqueGameID, tag, ID, ActivationCount, primaryID, secondaryID);
}

List<Ptr<OutputAction>> PropertyController::CreateOutputActionSet(
    const List<Ref<ActorController>>& primaryTargets, const Ref<IConditional>& initiator, bool forceHit)
{
    List<Ptr<OutputAction>> actions;
    for (int hit = 0; hit < primaryTargets.Count(); ++hit) {
        const auto target = primaryTargets[hit];
        // `hit` is the place in the list, gaps included: for a target, a null and another target,
        // the actions get hits 0 and 2.
        if (!target)
            continue;
        const int hitValue = Ability ? Ability->GetHitValue(hit, PrimaryHit) : 100;
        const auto action = New<OutputAction>();
        action->Ready(this, initiator, hitValue, hit, PrimaryHit, target, target->Object(),
            {Ptr<PropertyController>(this)}, forceHit);
        actions.Add(action);
    }
    return actions;
}
