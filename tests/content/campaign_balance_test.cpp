/*
 * Plays the campaign's battles automatically, chapter by chapter, and scores each in stars. One
 * test demands that the last battle of a chapter can be won. The other prints a table of results
 * and is skipped unless a number of tries is asked for. Both use the same fight, with the seed as
 * the only difference between tries.
 */
#include "tests/support/balance_test.h"

namespace {

/// Auto battles at a chapter's nodes. The table fights each node as often as ZANTH_BALANCE asks.
class CampaignBalance : public BalanceTest, public testing::WithParamInterface<int> {
public:
    static List<Ptr<CampaignData>> Battles()
    {
        return Tables()->Campaign->Items.FindAll(
            [](const Ptr<CampaignData>& node) { return node->Chapter == GetParam() && node->GetBattle(); });
    }

    /// Gives the stars.
    int Fight(const Ptr<CampaignData>& node, int seed)
    {
        SetUpAtRecommendedLevel(node->GetBattle(), seed);
        Battle()->StartBattleIntro();
        EXPECT_TRUE(PlayOut());

        const Ref<ActorController> hero = Ally();
        if (hero->Dead())
            return 0;
        const float health = static_cast<float>(hero->Health) / static_cast<float>(hero->MaxHealth);
        Details += fmt::format(" {}t/{:.0f}", hero->TurnCount(), health * 100);
        // A bool adds 0 or 1, so a win within the turn limit but below the health goal gives 1 + 1
        // + 0 = 2.
        return 1 + (hero->TurnCount() <= node->TurnReqForStar) + (health >= node->HealthReqForStar);
    }

    std::string Details;
};

TEST_P(CampaignBalance, TheBossCanBeBeaten)
{
    constexpr int Tries = 4;
    // Stops at the first fight that earns a star.
    EXPECT_TRUE(
        std::ranges::any_of(std::views::iota(0, Tries), [&](int seed) { return Fight(Battles().back(), seed); }));
}

TEST_P(CampaignBalance, Table)
{
    if (!WantedTries())
        GTEST_SKIP();
    for (const Ptr<CampaignData>& node : Battles()) {
        std::string stars;
        Details.clear();
        for (int seed = 0; seed < *WantedTries(); ++seed)
            stars += std::to_string(Fight(node, seed));
        fmt::print("{}  stars {}  turns/health{}\n", node->ID, stars, Details);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, CampaignBalance, testing::Values(1, 2, 3, 1001, 1002));

}  // namespace
