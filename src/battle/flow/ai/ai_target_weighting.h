#pragma once

#include "battle/flow/ai/ai_target_scheme.h"
#include "battle/flow/ai/ai_weighting_base.h"

/// Weighs the actors that an ability can aim at.
class AITargetWeighting : public QEL::Stavik::DynamicAI::AIWeightingBase {
public:
    using Interest = Ptr<QEL::Stavik::DynamicAI::AIInterestBase>;

    static void Describe(base::Type<AITargetWeighting>& type);

    int GetWeighting(const Interest& source, const Interest& interest) const override;

    List<Ptr<AITargetScheme>> Schemes;
};
