/*
 * Scores one candidate by handing the configured target schemes, copied into a list of the base
 * scheme type, to the shared averaging.
 */
#include "battle/flow/ai/ai_target_weighting.h"

#include "base/type.h"

void AITargetWeighting::Describe(base::Type<AITargetWeighting>& type)
{
    type.Base<AIWeightingBase>().Field("Schemes", &AITargetWeighting::Schemes);
}

int AITargetWeighting::GetWeighting(const Interest& source, const Interest& interest) const
{
    return EnumerateSchemes({Schemes.begin(), Schemes.end()}, source, interest);
}
