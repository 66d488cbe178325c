/*
 * Sets an ability up for its actor, takes it down again, and passes its events on to listeners.
 * `Init` ties the ability to the actor, the triggers and the effects, and `OnDestroyed` undoes
 * those ties; `InitFromSim` is the lighter way in, which registers no handlers or triggers. Both
 * ways resolve the combos last. Events go through `Post`, which records them before it calls the
 * listeners. The remaining methods answer questions about the effects in `PropertyControllers`.
 */
#include "battle/actors/ability_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/card_figures.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/logic/trigger.h"
#include "battle/rules/triggered/ecfx_controller.h"
#include "client/data/model/heroes/character.h"

using ZANTHLogic::Trigger;

void AbilityController::Describe(base::Type<AbilityController>& type)
{
    using A = AbilityController;
    // The strings are the names by which data and callers reach these members, so renaming one
    // here cuts off whatever still uses the old name.
    type.Base<Component>()
        .Field("RequiresDeadAllies", &A::RequiresDeadAllies)
        .Field("MaxActivationCount", &A::MaxActivationCount)
        .Field("ActivationTriggers", &A::ActivationTriggers)
        .Field("Combos", &A::Combos)
        .Field("AbilityRangeType", &A::AbilityRangeType)
        .Field("AbilityTargetType", &A::AbilityTargetType)
        .Field("AbilityLocationType", &A::AbilityLocationType)
        .Field("AbilityFactionType", &A::AbilityFactionType)
        .Field("SelfCastOnly", &A::SelfCastOnly)
        .Field("PrimaryTargetCount", &A::PrimaryTargetCount)
        .Field("CategorizeHitsByTargetType", &A::CategorizeHitsByTargetType)
        .Field("SecondaryTargets", &A::SecondaryTargets)
        .Field("HitValues", &A::HitValues)
        .Field("PropertyControllers", &A::PropertyControllers)
        .Field("UseAdaptiveTargetValues", &A::UseAdaptiveTargetValues)
        .Field("PowerOverrideAbilities", &A::PowerOverrideAbilities)
        .Field("ReshuffleTurns", &A::ReshuffleTurns)
        .Field("CanBecomeEmpowered", &A::CanBecomeEmpowered)
        .Field("EmpoweredActivationTriggers", &A::EmpoweredActivationTriggers)
        .Field("EmpoweredDeactivationTriggers", &A::EmpoweredDeactivationTriggers)
        .Field("EmpoweredDuration", &A::EmpoweredDuration)
        .Field("EmpowermentCountDownEvent", &A::EmpowermentCountDownEvent)
        .Field("ResetPreviousEmpowerment", &A::ResetPreviousEmpowerment)
        .Field("EmpoweredAnimOverrides", &A::EmpoweredAnimOverrides)
        .Field("ActivateMoveAndAnim", &A::ActivateMoveAndAnim)
        .Field("MoveId", &A::MoveId)
        .Field("HasUniquePVPMove", &A::HasUniquePVPMove)
        .Field("ActivationDelay", &A::ActivationDelay)
        .Field("MinUseDistance", &A::MinUseDistance)
        .Field("JumpToTarget", &A::JumpToTarget)
        .Field("UseRootMotion", &A::UseRootMotion)
        .Field("LookAtTargets", &A::LookAtTargets)
        .Field("HideHUD", &A::HideHUD)
        .Field("UpdateCameraTargetsWithOurs", &A::UpdateCameraTargetsWithOurs)
        .Field("ECFXActions", &A::ECFXActions)
        .Field("OverrideMoveToTargetTime", &A::OverrideMoveToTargetTime)
        .Field("OverrideMoveToTargetCurve", &A::OverrideMoveToTargetCurve)
        .Field("OverrideMoveToOriginTime", &A::OverrideMoveToOriginTime)
        .Field("OverrideMoveToOriginCurve", &A::OverrideMoveToOriginCurve)
        .Field("MoveToTargetTime", &A::MoveToTargetTime)
        .Field("MoveToOriginTime", &A::MoveToOriginTime)
        .Field("MoveToTargetCurve", &A::MoveToTargetCurve)
        .Field("MoveToOriginCurve", &A::MoveToOriginCurve)
        .Field("RollWeighting", &A::RollWeighting)
        .Field("AdditiveWeight", &A::AdditiveWeight)
        .OptionalField("AbilityMove", &A::AbilityMove)
        .Field("SequenceToPlay", &A::SequenceToPlay)
        .Field("AttackEaseCurve", &A::AttackEaseCurve)
        .Field("TriggerCombosWhenPositionReset", &A::TriggerCombosWhenPositionReset)
        .Field("DebugOnActivate", &A::DebugOnActivate)
        .Method("OnFXHitEvent", &A::OnFXHitEvent)
        .Method("OnFXEvent", &A::OnFXEvent);
}

void AbilityController::Init(const Ptr<Ability>& ability, const Ref<ActorController>& actor)
{
    // `std::exchange` sets the flag and returns its old value, so a second call leaves at once and
    // no handler or trigger is registered twice. `InitFromSim` does not touch the flag, so a full
    // set-up can still follow it.
    if (std::exchange(_initialized, true))
        return;

    AnimationEventReceiver::Register(this);
    // `_parent` is set by both ways of initialising, but `Actor` only by this one.
    Actor = _parent = actor;
    actor->RegisterActorEventHandlers(this);
    ParentRootMotion = actor->ActorRootMotionControl;
    ParentAnimControl = actor->ActorAnimControl;
    _abilityBase = ability;

    // The bus calls triggers in the order in which they joined it, so this order is part of the rules.
    Trigger::InitGroup(AllTriggers(), this, this, actor);
    ECFXController::InitializeGroup(this, ECFXActions);
    _targets.Clear();
    for (const Ptr<PropertyController>& effect : PropertyControllers)
        effect->Init(this);

    ResolveCombos();
    _initialPowerValue = GameplayUtility::GetAbilityPowerValue(this);
}

// Leaves out the animation events, the actor's handlers and the triggers, so an ability set up
// this way does not react to the battle by itself. The card goes unused.
void AbilityController::InitFromSim(const Ptr<Ability>& /*ability*/, const Ref<ActorController>& actor)
{
    _targets.Clear();
    _parent = actor;
    for (const Ptr<PropertyController>& effect : PropertyControllers)
        effect->InitFromSim(this);
    ResolveCombos();
}

void AbilityController::OnDestroyed()
{
    AnimationEventReceiver::Unregister(this);
    // There is no actor if the ability was never initialised or only through `InitFromSim`, and
    // then no handlers to remove.
    if (Actor)
        Actor->UnregisterActorEventHandlers(this);
    // The list is gathered afresh, so a trigger taken out of its list after `Init` would be missed
    // here and stay registered. Change the lists only before `Init` or after this.
    Trigger::UnInitGroup(AllTriggers(), this);
    for (const Ptr<PropertyController>& effect : PropertyControllers)
        effect->UnInit();
    ECFXController::UninitializeGroup(ECFXActions);
}

// Gathers the triggers in the order in which `Init` registers them: the ability's own, those that
// start empowerment, those that end it, then each combo's in list order. With two activation
// triggers and one on a combo, the combo's comes third.
AbilityController::Triggers AbilityController::AllTriggers() const
{
    Triggers all = ActivationTriggers;
    all.AddRange(EmpoweredActivationTriggers);
    all.AddRange(EmpoweredDeactivationTriggers);
    for (const AbilityComboInfo& combo : Combos)
        all.AddRange(combo.ActivationTriggers);
    return all;
}

void AbilityController::ResolveCombos()
{
    // By reference, because `Init` writes the ability it finds into the combo. Its answer is
    // ignored, so a combo that leads nowhere stays in the list with a null `AbilityToTrigger`, and
    // whoever uses the combos has to expect that.
    for (AbilityComboInfo& combo : Combos)
        combo.Init(this);
}

// Each call makes a new trigger and does not look at what the list already holds, so calling it
// twice for one list adds two. The trigger is not initialised here: `Init` does that for the lists
// it gathers, so add it before then.
void AbilityController::CreateDefaultActivationTrigger(Triggers& list)
{
    const Ptr<Trigger> trigger = New<Trigger>();
    trigger->EventCategory = BattleManagerEventCategories::ABILITY;
    trigger->FocusType = GameplayCommon::FocusTypes::PARENT;
    trigger->AbilityEvent = AbilityEvents::HIT;
    trigger->CoreTypeForLocalEvents = GameplayCommon::CoreTypes::ABILITY;
    trigger->SourceIsTargetOfConditional = true;
    trigger->UseInitiatorForConditions = false;
    list.Add(trigger);
}

std::string AbilityController::ToString() const
{
    // A template or an ability set up by `InitFromSim` may lack the card or the actor, so it gets
    // a fixed label instead.
    if (!_abilityBase || !Actor || !Actor->CharacterBase())
        return "[ActorController]";
    return Format("[ID={0}, Owner={1}]", _abilityBase->Id, Actor->CharacterBase()->ID);
}

void AbilityController::RegisterForEvents(const Ref<IAbilityListener>& listener)
{
    // Removing first means that a listener that registers twice still hears each event once, and
    // that a single removal is enough to silence it.
    UnregisterForEvents(listener);
    _onAbilityEvent.Add(listener, &IAbilityListener::OnAbilityEvent);
}

void AbilityController::UnregisterForEvents(const Ref<IAbilityListener>& listener)
{
    _onAbilityEvent.Remove(listener, &IAbilityListener::OnAbilityEvent);
}

// Fills in the ability's own targets as they stand now. A caller that needs other targets builds
// the arguments itself and uses the other overload.
void AbilityController::Post(AbilityEvents eventType, Ptr<base::Object> data)
{
    const Ptr<AbilityEventArgs> args = New<AbilityEventArgs>();
    args->Source = this;
    args->EventType = eventType;
    args->Data = std::move(data);
    args->Targets = _targets;
    Post(args);
}

void AbilityController::Post(const Ptr<AbilityEventArgs>& args)
{
    // Clearing comes before adding, so the activation is itself the first entry of its history:
    // after ACTIVATE, HIT, ACTIVATE only the last event is left.
    if (args->EventType == AbilityEvents::ACTIVATE)
        _prevEventsLastActivation.Clear();
    // Recorded before the listeners run. If one of them posts another event from inside its call,
    // that event lands behind this one and the history keeps the order in which things happened.
    _prevEventsLastActivation.Add(args);
    _onAbilityEvent(args);
}

Ptr<PropertyController> AbilityController::GetAbilityProperty(std::string_view id) const
{
    return PropertyControllers.Find([id](const Ptr<PropertyController>& effect) { return effect->ID == id; });
}

List<Ptr<PropertyData>> AbilityController::GetAllPropertyData() const
{
    List<Ptr<PropertyData>> rows;
    for (const Ptr<PropertyController>& effect : PropertyControllers) {
        // Effects without a row are skipped, so the result can be shorter than
        // `PropertyControllers` and its indexes need not match.
        if (const Ptr<PropertyData> row = effect->GetPropertyData())
            rows.Add(row);
    }
    return rows;
}

List<std::string> AbilityController::GetPropertyControllerIDs(const Ptr<PropertyController>& propToExclude) const
{
    List<std::string> ids;
    for (const Ptr<PropertyController>& effect : PropertyControllers) {
        // Stops at the effect instead of skipping it, so the later ones are left out too: for A,
        // B, C and the effect B the result is just A. The first effect gives an empty list, and
        // one that is not in the list gives all the ids. The comparison is between the effects
        // themselves, not their ids.
        if (effect == propToExclude)
            break;
        ids.Add(effect->ID);
    }
    return ids;
}

List<Ptr<ECFXController>> AbilityController::GetAllECFX() const
{
    List<Ptr<ECFXController>> all;
    for (const Ptr<PropertyController>& effect : PropertyControllers) {
        // Goes effect by effect, so one effect's deactivation actions come before the next one's
        // activation actions.
        all.AddRange(effect->ActivationECFXActions);
        all.AddRange(effect->DeactivationECFXActions);
    }
    return all;
}

AbilityController::Actors AbilityController::GetPropertyTargets(const Ptr<PropertyController>& property) const
{
    // Asks the source of the current or latest use, not `Actor`. A config with a source must
    // therefore be in place, so do not call this before the ability's first use.
    return AbilityConfig->Source->GetTargetsFromType(property);
}
