/*
 * Weighs a candidate by passing the configured schemes to EnumerateSchemes, and registers them
 * after the fields of AIWeightingBase.
 */
#include "battle/flow/ai/ai_ability_weighting.h"

#include "base/type.h"

void AIAbilityWeighting::Describe(base::Type<AIAbilityWeighting>& type)
{
    type.Base<AIWeightingBase>().Field("Schemes", &AIAbilityWeighting::Schemes);
}

int AIAbilityWeighting::GetWeighting(const Interest& source, const Interest& interest) const
{
    return EnumerateSchemes({Schemes.begin(), Schemes.end()}, source, interest);
}
