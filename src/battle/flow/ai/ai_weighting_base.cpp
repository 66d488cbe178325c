/*
 * Turns the scores of several schemes into one weight: their mean, shifted by random noise and
 * clamped to the range from 0 to MaxWeight.
 */
#include "battle/flow/ai/ai_weighting_base.h"

#include "base/numbers.h"
#include "base/type.h"
#include "engine/scene/random.h"

namespace QEL::Stavik::DynamicAI {

void AIWeightingBase::Describe(base::Type<AIWeightingBase>& type)
{
    type.Base<Component>()
        .Field("HighVariance", &AIWeightingBase::HighVariance)
        .Field("LowVariance", &AIWeightingBase::LowVariance);
}

int AIWeightingBase::EnumerateSchemes(const List<Ptr<AISchemeBase>>& schemes, const Ptr<AIInterestBase>& source,
    const Ptr<AIInterestBase>& interest) const
{
    int sum = 0;
    int count = 0;
    for (const Ptr<AISchemeBase>& scheme : schemes) {
        if (scheme->CanEvaluate(source, interest)) {
            sum += scheme->Evaluate(source, interest);
            ++count;
        }
    }
    // Leaves before the noise is drawn, so a candidate that no scheme applies to gets exactly 0,
    // and the division below never meets a zero count.
    if (count == 0)
        return 0;

    // The upper bound of Range is exclusive, hence the + 1. Scores of 70 and 75 give 145 / 2 = 72,
    // which the default bounds turn into 71, 72 or 73.
    const int noise = engine::Random::Range(LowVariance, HighVariance + 1);
    return base::Clamp(sum / count + noise, 0, MaxWeight);
}

}  // namespace QEL::Stavik::DynamicAI
