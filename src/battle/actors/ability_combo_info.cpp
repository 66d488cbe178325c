/*
 * Binds a combo's settings to their names in the data and finds the ability that the combo starts.
 * The described fields must be filled before `Init`, which reads `ReactivateMyself` and the
 * template object to set `AbilityToTrigger`.
 */
#include "battle/actors/ability_combo_info.h"

#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "battle/rules/logic/trigger.h"

void AbilityComboInfo::Describe(base::Type<AbilityComboInfo>& type)
{
    // The name "AbilityToTrigger" fills the private template object, not the public member of that
    // name, which `Init` sets.
    type.Field("TargetInitiator", &AbilityComboInfo::TargetInitiator)
        .Field("ConsumeTurn", &AbilityComboInfo::ConsumeTurn)
        .Field("ConsumeMana", &AbilityComboInfo::ConsumeMana)
        .Field("ConsumeCooldown", &AbilityComboInfo::ConsumeCooldown)
        .Field("StackCount", &AbilityComboInfo::StackCount)
        .Field("ActivateOnNextTurn", &AbilityComboInfo::ActivateOnNextTurn)
        .Field("CanActivateSameTurn", &AbilityComboInfo::CanActivateSameTurn)
        .Field("ReactivateMyself", &AbilityComboInfo::ReactivateMyself)
        .Field("ActivationTriggers", &AbilityComboInfo::ActivationTriggers)
        .OptionalField("AbilityToTrigger", &AbilityComboInfo::_abilityControllerGO);
}

bool AbilityComboInfo::Init(const Ref<AbilityController>& ability)
{
    // Reactivation wins over a template that is also set. With neither, the member stays as it
    // was, so the result is false for a fresh combo.
    if (ReactivateMyself)
        AbilityToTrigger = ability;
    else if (_abilityControllerGO)
        AbilityToTrigger = AbilityController::GetAbilityController(_abilityControllerGO->Name());
    return AbilityToTrigger != nullptr;
}

std::string AbilityComboInfo::DisplayName() const
{
    return _abilityControllerGO ? _abilityControllerGO->Name() : "";
}
