#pragma once

#include "battle/flow/ai/ai_interest_base.h"

namespace QEL::Stavik::DynamicAI {

/// One point of view on a candidate, as a score from 0 to 100.
class AISchemeBase : public base::Object {
public:
    virtual int Evaluate(const Ptr<AIInterestBase>& source, const Ptr<AIInterestBase>& interest) const = 0;
    /// A scheme that says no is left out of the candidate's mean.
    virtual bool CanEvaluate(const Ptr<AIInterestBase>& /*source*/, const Ptr<AIInterestBase>& /*interest*/) const
    {
        return true;
    }
};

}  // namespace QEL::Stavik::DynamicAI
