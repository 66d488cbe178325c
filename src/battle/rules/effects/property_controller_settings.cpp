/*
 * Ties the settings of an effect and of its interrupts to the names by which they are known in
 * their type descriptions. Each `Describe` hands `base::Type` pairs of a text name and a member
 * pointer, so code that works through the description can reach a member without knowing the
 * class. The names are plain strings, separate from the C++ identifiers: renaming a member leaves
 * its string as it was, and changing a string changes the name that described data must use. Apart
 * from the descriptions, a controller can give itself a default trigger, which goes into the same
 * `ActivationTriggers` list that is described here.
 */
#include "battle/rules/effects/property_controller.h"

#include "base/type.h"
#include "battle/rules/logic/trigger.h"
#include "battle/rules/triggered/ecfx_controller.h"
#include "fx/actor/anim_override_spec.h"

void PropertyInterrupt::Describe(base::Type<PropertyInterrupt>& type)
{
    type.Field("InterruptType", &PropertyInterrupt::InterruptType);
}

void PropertyController::Describe(base::Type<PropertyController>& type)
{
    // A member takes part in the description only through its own entry in this chain, so a new
    // setting has to be added here as well as to the class. `ActivateMove` is the one entry
    // registered with `OptionalField`; keep that difference when moving lines. The
    // `Editor...Collapsed` flags sit in the same description as the gameplay settings, not in a
    // separate one.
    type.Field("ActivationCount", &PropertyController::ActivationCount)
        .Field("ID", &PropertyController::ID)
        .Field("ActivationTriggers", &PropertyController::ActivationTriggers)
        .Field("DeactivationTriggers", &PropertyController::DeactivationTriggers)
        .Field("DependencyGroups", &PropertyController::DependencyGroups)
        .Field("Interrupts", &PropertyController::Interrupts)
        .Field("UseAbilityTargets", &PropertyController::UseAbilityTargets)
        .Field("UseInitiatorAsTarget", &PropertyController::UseInitiatorAsTarget)
        .Field("UseSourceAsTargetBase", &PropertyController::UseSourceAsTargetBase)
        .Field("FactionType", &PropertyController::FactionType)
        .Field("TargetType", &PropertyController::TargetType)
        .Field("SelfCastOnly", &PropertyController::SelfCastOnly)
        .Field("Instant", &PropertyController::Instant)
        .Field("Recurring", &PropertyController::Recurring)
        .Field("DelayedActivation", &PropertyController::DelayedActivation)
        .Field("NegateOnComplete", &PropertyController::NegateOnComplete)
        .Field("ResetPrevious", &PropertyController::ResetPrevious)
        .Field("UseAbilityHitValues", &PropertyController::UseAbilityHitValues)
        .Field("ForceDisplayPower", &PropertyController::ForceDisplayPower)
        .Field("AttackForceType", &PropertyController::AttackForceType)
        .Field("FreezeCharacterAnim", &PropertyController::FreezeCharacterAnim)
        .Field("PlayDeactivateECFXOnDeactivate", &PropertyController::PlayDeactivateECFXOnDeactivate)
        .Field("ActivationECFXActions", &PropertyController::ActivationECFXActions)
        .Field("DeactivationECFXActions", &PropertyController::DeactivationECFXActions)
        .Field("AnimOverrides", &PropertyController::AnimOverrides)
        .Field("LocationType", &PropertyController::LocationType)
        .Field("DeactivateFXTarget", &PropertyController::DeactivateFXTarget)
        .Field("DeactivateFXFaction", &PropertyController::DeactivateFXFaction)
        .OptionalField("ActivateMove", &PropertyController::ActivateMove)
        .Field("ActivateFXInheritPropertyTargets", &PropertyController::ActivateFXInheritPropertyTargets)
        .Field("PersistentFXInheritPropertyTargets", &PropertyController::PersistentFXInheritPropertyTargets)
        .Field("DeactivateFXInheritPropertyTargets", &PropertyController::DeactivateFXInheritPropertyTargets)
        .Field("Interruptible", &PropertyController::Interruptible)
        .Field("GetModFromAnotherProperty", &PropertyController::GetModFromAnotherProperty)
        .Field("Callout", &PropertyController::Callout)
        .Field("DebugMe", &PropertyController::DebugMe)
        .Field("EditorDependenciesSettingsCollapsed", &PropertyController::EditorDependenciesSettingsCollapsed)
        .Field("EditorTriggersSettingsCollapsed", &PropertyController::EditorTriggersSettingsCollapsed)
        .Field("EditorGameplaySettingsCollapsed", &PropertyController::EditorGameplaySettingsCollapsed)
        .Field("EditorAnimationSettingsCollapsed", &PropertyController::EditorAnimationSettingsCollapsed)
        .Field("EditorECFXSettingsCollapsed", &PropertyController::EditorECFXSettingsCollapsed);
}

// Adds to `ActivationTriggers` without looking at what the list already holds, so a second call
// adds a second trigger with the same settings.
void PropertyController::CreateDefaultActivationTrigger()
{
    const auto trigger = New<ZANTHLogic::Trigger>();
    // The three settings work together: the category selects ability events, `AbilityEvent`
    // narrows them to hits, and the focus is set to `PARENT`.
    trigger->EventCategory = BattleManagerEventCategories::ABILITY;
    trigger->FocusType = GameplayCommon::FocusTypes::PARENT;
    trigger->AbilityEvent = AbilityEvents::HIT;
    ActivationTriggers.Add(trigger);
}
