/*
 * Tests how the battle AI turns scores into a choice, with candidates that carry their own marks.
 * Each reader reports one mark, the weighting combines two readers, and a task result weighs all
 * candidates and returns the one closest to a wanted weight. The last test looks at the tasks and
 * weightings that the AI manager loads.
 */
#include "battle/flow/ai/ai_ability_weighting.h"
#include "battle/flow/ai/ai_get_ability_task.h"
#include "battle/flow/ai/ai_get_target_task.h"
#include "battle/flow/ai/ai_manager.h"
#include "battle/flow/ai/ai_target_weighting.h"
#include "tests/support/engine_test.h"

#include <set>

namespace {

using namespace QEL::Stavik::DynamicAI;
using testing::ElementsAre;

// A mark of -1 makes the reader decline to evaluate, so it is left out of the mean and not counted
// as a low score.
constexpr int Refuses = -1;

/// A candidate that knows what each of two schemes will say of it.
struct Marked : AIInterestBase {
    Marked(int first, int second)
        : Marks{first, second}
    {
    }

    List<int> Marks;
};

struct MarkReader : AISchemeBase {
    explicit MarkReader(int index)
        : Index(index)
    {
    }

    int Evaluate(const Ptr<AIInterestBase>&, const Ptr<AIInterestBase>& interest) const override
    {
        return interest.As<Marked>()->Marks[Index];
    }
    bool CanEvaluate(const Ptr<AIInterestBase>& source, const Ptr<AIInterestBase>& interest) const override
    {
        return Evaluate(source, interest) != Refuses;
    }

    int Index;
};

struct MarkWeighting : AIWeightingBase {
    int GetWeighting(const Ptr<AIInterestBase>& source, const Ptr<AIInterestBase>& interest) const override
    {
        return EnumerateSchemes({New<MarkReader>(0), New<MarkReader>(1)}, source, interest);
    }
};

class AIFrameworkTest : public EngineTest {
protected:
    std::set<int> WeightsOf(int first, int second) const
    {
        std::set<int> weights;
        // The noise differs from draw to draw, so many draws are collected. The set sorts them and
        // drops repeats, which leaves the range of possible weights.
        for (int draw = 0; draw < 50; ++draw)
            weights.insert(weighting->GetWeighting({}, New<Marked>(first, second)));
        return weights;
    }

    Ref<MarkWeighting> weighting = Spawn<MarkWeighting>();
};

TEST_F(AIFrameworkTest, AWeightIsTheMeanOfTheSchemesThatApplyPlusNoise)
{
    // The mean of 70 and 75 is 72.5, which counts as 72, and the noise moves it by at most one
    // either way. Noise cannot push a weight above 100 or below 0.
    EXPECT_THAT(WeightsOf(70, 75), ElementsAre(71, 72, 73));
    EXPECT_THAT(WeightsOf(Refuses, 40), ElementsAre(39, 40, 41));
    EXPECT_THAT(WeightsOf(100, 100), ElementsAre(99, 100));
    EXPECT_THAT(WeightsOf(0, 0), ElementsAre(0, 1));
    // With no scheme to apply the weight is 0 without noise, whereas a true mean of 0 can still
    // become 1.
    EXPECT_THAT(WeightsOf(Refuses, Refuses), ElementsAre(0));
}

TEST_F(AIFrameworkTest, TheClosestCandidateWinsAndTheLastAmongEquals)
{
    // Without noise the weights are exactly 80, 80 and 20, so the tie between the first two is
    // real.
    weighting->LowVariance = weighting->HighVariance = 0;
    const AIInterests candidates{New<Marked>(80, 80), New<Marked>(70, 90), New<Marked>(20, 20)};

    const AITaskResultBase several({}, candidates, weighting);
    EXPECT_EQ(several.GetClosestInterest<Marked>(100), candidates[1]);
    EXPECT_EQ(several.GetClosestInterest<Marked>(30), candidates[2]);
    EXPECT_EQ(several.AverageWeighting(), 60);

    // A lone candidate weighs 100, although its marks alone would give 20.
    EXPECT_THAT(AITaskResultBase({}, {candidates[2]}, weighting).WeightedInterests.Values(), ElementsAre(100));
    EXPECT_FALSE(AITaskResultBase({}, {}, weighting).GetClosestInterest<Marked>(100));
}

TEST_F(AIFrameworkTest, TheGamesWeightingsHaveNoNoiseThatCouldPartTwoPeers)
{
    const Ref<AIManager> ai = Spawn<AIManager>();

    EXPECT_TRUE(ai->GetTask<AIGetAbilityTask>() && ai->GetTask<AIGetTargetTask>());
    EXPECT_TRUE(ai->GetWeighting<AIAbilityWeighting>() && ai->GetWeighting<AITargetWeighting>());
    // The first test shows that a weighting has noise unless told otherwise, so each loaded one
    // has to bring both bounds as zero.
    for (const Ref<AIWeightingBase>& loaded : ai->WeightingRepository)
        EXPECT_EQ(std::pair(loaded->LowVariance, loaded->HighVariance), std::pair(0, 0));
}

}  // namespace
