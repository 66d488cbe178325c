/*
 * Keeps the candidates of one decision with their weights and finds the one whose weight lies
 * nearest a wanted value. Setup fills the map, and the search reads those stored weights. The
 * average asks the weighting again instead, so where that adds noise, it can differ from the mean
 * of the stored weights.
 */
#include "battle/flow/ai/ai_task_result_base.h"

#include "base/numbers.h"

namespace QEL::Stavik::DynamicAI {

void AITaskResultBase::Setup(
    const Ptr<AIInterestBase>& source, const AIInterests& interests, const Ref<AIWeightingBase>& weighting)
{
    Source = source;
    Weighting = weighting;
    for (const Ptr<AIInterestBase>& interest : interests) {
        // A candidate that is listed twice keeps its first weight. The test for a lone candidate
        // counts the list and not the map, so two entries of the same candidate are still weighed.
        if (!WeightedInterests.Contains(interest))
            WeightedInterests.Add(interest, interests.Count() == 1 ? AIWeightingBase::MaxWeight : Weigh(interest));
    }
}

int AITaskResultBase::AverageWeighting() const
{
    int sum = 0;
    for (const Ptr<AIInterestBase>& interest : Interests())
        sum += Weigh(interest);
    return base::Div(sum, WeightedInterests.Count());
}

int AITaskResultBase::Weigh(const Ptr<AIInterestBase>& interest) const
{
    return Weighting ? Weighting->GetWeighting(Source, interest) : 0;
}

Ptr<AIInterestBase> AITaskResultBase::FindClosest(int targetWeight) const
{
    Ptr<AIInterestBase> closest;
    int shortest = std::numeric_limits<int>::max();
    for (const auto& [interest, weight] : WeightedInterests) {
        const int distance = std::abs(weight - targetWeight);
        // With a target of 50, weights of 40 and 60 are both 10 away, and the <= lets the later
        // one replace the earlier.
        if (distance <= shortest) {
            closest = interest;
            shortest = distance;
        }
    }
    return closest;
}

}  // namespace QEL::Stavik::DynamicAI
