#pragma once

#include "base/ordered_map.h"
#include "battle/flow/ai/ai_weighting_base.h"

namespace QEL::Stavik::DynamicAI {

/// The candidates of one decision, with their weights.
class AITaskResultBase : public base::Object {
public:
    AITaskResultBase(
        const Ptr<AIInterestBase>& source, const AIInterests& interests, const Ref<AIWeightingBase>& weighting)
    {
        Setup(source, interests, weighting);
    }

    /// A lone candidate gets the full weight, whatever the schemes would say. Without a weighting, several get 0.
    void Setup(const Ptr<AIInterestBase>& source, const AIInterests& interests, const Ref<AIWeightingBase>& weighting);

    /// Of those that are equally close, the last. Empty when there is no candidate, or when it is no T.
    template<class T>
    Ptr<T> GetClosestInterest(int targetWeight) const
    {
        return FindClosest(targetWeight).As<T>();
    }

    /// Weighs every candidate anew.
    int AverageWeighting() const;
    AIInterests Interests() const { return WeightedInterests.Keys(); }

    Ptr<AIInterestBase> Source;
    Ref<AIWeightingBase> Weighting;
    base::OrderedMap<Ptr<AIInterestBase>, int> WeightedInterests;

private:
    int Weigh(const Ptr<AIInterestBase>& interest) const;
    Ptr<AIInterestBase> FindClosest(int targetWeight) const;
};

}  // namespace QEL::Stavik::DynamicAI
