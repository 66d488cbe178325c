/*
 * Ties a list of ability schemes to the common weighting interface.
 */
#pragma once

#include "battle/flow/ai/ai_ability_scheme.h"
#include "battle/flow/ai/ai_weighting_base.h"

/// Weighs the cards that an actor can play.
class AIAbilityWeighting : public QEL::Stavik::DynamicAI::AIWeightingBase {
public:
    using Interest = Ptr<QEL::Stavik::DynamicAI::AIInterestBase>;

    static void Describe(base::Type<AIAbilityWeighting>& type);

    int GetWeighting(const Interest& source, const Interest& interest) const override;

    // Typed as AIAbilityScheme, so a target scheme cannot be listed here.
    List<Ptr<AIAbilityScheme>> Schemes;
};
