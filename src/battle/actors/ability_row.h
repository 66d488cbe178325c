#pragma once

#include "battle/actors/ability_controller.h"

/// The ability's row of the abilities table; none when the ability, its card or the row is missing.
inline Ptr<AbilityData> RowOf(const Ref<AbilityController>& ability)
{
    return ability && ability->AbilityBase() ? ability->AbilityBase()->GetAbilityData() : nullptr;
}

/// Empty when the ability or its card is missing.
inline std::string IdOf(const Ref<AbilityController>& ability)
{
    return ability && ability->AbilityBase() ? ability->AbilityBase()->Id : std::string();
}

inline bool HasActivation(const Ref<AbilityController>& ability, GameplayCommon::ActivationTypes activation)
{
    const Ptr<AbilityData> row = RowOf(ability);
    return row && row->ActivationType == activation;
}
