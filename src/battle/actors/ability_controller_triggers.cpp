/*
 * Reacts to fired triggers and actor events by starting the ability, changing its empowerment or
 * launching combos. OnTriggered compares the payload's source with the ability's trigger lists and
 * passes control on. A combo goes through CanStartCombo, gets a target and ends up in the actor's
 * queue or among the battle's turn interruptions. EmpowermentCount is set on activation, lowered
 * by OnActorEvent's countdown and zeroed on deactivation.
 */
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/logic/trigger.h"
#include "battle/rules/triggered/ecfx_controller.h"
#include "fx/actor/actor_animation_control.h"

using ZANTHLogic::Trigger;

// The order decides when a trigger is in several lists: activation wins over empowering, that over
// its end, and combos come last.
void AbilityController::OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload)
{
    if (!payload)
        return;

    const auto firedIn = [&](const Triggers& triggers) { return triggers.Contains(payload->TriggerSource); };
    // The config keeps its defaults, so this use consumes mana, cooldown and turn.
    if (firedIn(ActivationTriggers))
        return Activate(New<Config>(Actor, Config::Completion(Actor, &ActorController::OnAbilityComplete)));
    if (CanBecomeEmpowered && firedIn(EmpoweredActivationTriggers))
        return ActivateEmpowered(OwnDuration);
    if (CanBecomeEmpowered && firedIn(EmpoweredDeactivationTriggers))
        return DeactivateEmpowered();

    // There is no early exit: every combo that matches and may start is launched.
    for (const AbilityComboInfo& combo : Combos) {
        if (firedIn(combo.ActivationTriggers) && CanStartCombo(combo))
            ActivateCombo(combo, payload->EventData->Initiator);
    }
}

bool AbilityController::CanStartCombo(const AbilityComboInfo& combo) const
{
    if (!Actor || !combo.AbilityToTrigger)
        return false;
    // A combo for the next turn skips the queue limit here. For others a StackCount of 2 allows a
    // start with 0 or 1 queued, but not with 2.
    return combo.ActivateOnNextTurn
        || combo.StackCount > Actor->GetQueueCount(combo.AbilityToTrigger->Object()->Name());
}

void AbilityController::ActivateCombo(const AbilityComboInfo& combo, const Ref<IConditional>& source)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle)
        return;

    const Ref<AbilityController> ability = Actor->GetAbility(combo.AbilityToTrigger->Object()->Name());
    // Chosen before the checks below, so the target query runs even if the combo is then dropped;
    // moving it could change later seeded draws.
    const Ref<ActorController> target = ChooseComboTarget(combo, ability, source);
    // The limit counts interruptions for this very actor, ability and target.
    if (!ability || battle->GetInterruptCount(Actor, ability, target) >= combo.StackCount)
        return;

    // Only the queue receives the combo's consume settings; an interruption is added without them.
    if (combo.ActivateOnNextTurn)
        Actor->AddAbilityToQueue(ability, false, combo.ConsumeTurn, combo.ConsumeMana, combo.ConsumeCooldown, target,
            combo.CanActivateSameTurn);
    else
        battle->AddTurnInterruption(Actor, ability, target);
}

// Prefers the actor above the trigger's initiator, if the combo asks for it, and otherwise queries
// by the next ability's targeting settings.
Ref<ActorController> AbilityController::ChooseComboTarget(
    const AbilityComboInfo& combo, const Ref<AbilityController>& ability, const Ref<IConditional>& source) const
{
    Ref<ActorController> target;
    if (combo.TargetInitiator)
        target = Trigger::SearchUpwards(source, GameplayCommon::CoreTypes::ACTOR).As<ActorController>();
    // Also where a companion's opposite wins below: the query may use up a seeded draw.
    if (const AbilityController& next = *combo.AbilityToTrigger; !target)
        target = Actor->GetTargetFromType(next.AbilityFactionType, next.AbilityTargetType, next.SelfCastOnly);

    const Ptr<AbilityData> row = ability ? ability->Row() : nullptr;
    const bool attacks = row && row->AbilityType == GameplayCommon::AbilityTypes::ATTACK;
    // For a companion's attack in PvP this replaces even an initiator found above.
    if (attacks && Actor->IsCompanion() && BattleManager::Instance()->IsPVP())
        return Actor->GetCompanionTargetOverride();
    return target;
}

void AbilityController::ActivateEmpowered(int count)
{
    // A running empowerment is left untouched, its count included, unless the ability allows a
    // reset.
    if (Empowered() && !ResetPreviousEmpowerment)
        return;

    // OwnDuration stands for the ability's own setting: a duration of 3 gives 3. Endless gives 1,
    // which CountDownEmpowerment never lowers.
    if (count == OwnDuration)
        count = EmpoweredDuration == Endless ? 1 : EmpoweredDuration;
    EmpowermentCount = count;
    if (ParentAnimControl)
        ParentAnimControl->AddAnimOverrides(EmpoweredAnimOverrides);
    BattleManager::Instance()->TrackEmpoweredAbility(Actor->UniqueGameID, _abilityBase->Id);
    Post(AbilityEvents::ACTIVATED_EMPOWER);
}

// Does nothing when the ability isn't empowered, so callers needn't check first.
void AbilityController::DeactivateEmpowered()
{
    if (!Empowered())
        return;

    EmpowermentCount = 0;
    if (ParentAnimControl)
        ParentAnimControl->RemoveAnimOverrides(EmpoweredAnimOverrides);
    BattleManager::Instance()->UntrackEmpoweredAbility(Actor->UniqueGameID, _abilityBase->Id);
    Post(AbilityEvents::DEACTIVATED_EMPOWER);
}

void AbilityController::OnActorEvent(const Ref<ActorController>& /*actor*/, const Ptr<ActorEventArgs>& args)
{
    if (args->ActorEvent == ActorEvents::KILLED)
        CleanUpOwnLooks();
    else if (args->ActorEvent == EmpowermentCountDownEvent)
        CountDownEmpowerment();
}

void AbilityController::CountDownEmpowerment()
{
    if (EmpoweredDuration == Endless)
        return;

    // A count of 3 goes to 2, then 1, and the third event ends the empowerment. The clamp also
    // cuts a larger starting count: 5 with a duration of 3 becomes 3, not 4.
    if (EmpowermentCount <= 1)
        DeactivateEmpowered();
    else
        EmpowermentCount = base::Clamp(EmpowermentCount - 1, 0, EmpoweredDuration);
}

void AbilityController::CleanUpOwnLooks()
{
    // Other effects are left running, such as those that aren't limited to the caster.
    for (const Ptr<ECFXController>& look : ECFXActions) {
        if (look && look->Target == GameplayCommon::TargetTypes::SINGLE && look->SelfCastOnly)
            look->CleanUp();
    }
}
