#pragma once

#include "battle/flow/ai/ai_scheme_base.h"
#include "engine/scene/component.h"

namespace QEL::Stavik::DynamicAI {

/// Weighs candidates by a list of schemes. It is used on its template, and never instantiated.
class AIWeightingBase : public Component {
public:
    static constexpr int MaxWeight = 100;

    static void Describe(base::Type<AIWeightingBase>& type);

    virtual int GetWeighting(const Ptr<AIInterestBase>& source, const Ptr<AIInterestBase>& interest) const = 0;
    /// The mean score of the schemes that apply, plus noise; 0 when none applies.
    int EnumerateSchemes(const List<Ptr<AISchemeBase>>& schemes, const Ptr<AIInterestBase>& source,
        const Ptr<AIInterestBase>& interest) const;

    // The bounds of the noise. No seed reaches it, so any noise lets the peers of a live match drift apart.
    int HighVariance = 1;
    int LowVariance = -1;
};

}  // namespace QEL::Stavik::DynamicAI
