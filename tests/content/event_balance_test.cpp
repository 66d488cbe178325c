#include "tests/support/balance_test.h"

namespace {

/// The road of Zudazov Ariv fought by one hero from its first wave on, at each wave's recommended level, with the
/// health that it loses carried over and the healing between waves, as the event plays. With ZANTH_BALANCE=n, n
/// heroes walk it in turn and a table is printed.
class EventBalance : public BalanceTest {
public:
    static List<Ptr<CampaignData>> Waves() { return Tables()->Campaign->GetRodevovErezCampaignData(); }

    /// Gives the health used after the wave, or none when the hero fell.
    std::optional<int> Fight(const Ptr<CampaignData>& wave, int seed, int used)
    {
        const Ptr<BattleData> battle = wave->GetBattle();
        SetUpAtRecommendedLevel(battle, seed);
        const Ref<ActorController> hero = Ally();
        hero->Health = std::max(hero->Health - used, 1);
        Battle()->StartBattleIntro();
        EXPECT_TRUE(PlayOut());
        if (hero->Dead())
            return std::nullopt;
        const int max = hero->MaxHealth;
        const int healed
            = std::min(static_cast<int>(static_cast<float>(max) * battle->GetHealthRestored()) + hero->Health, max);
        return max - healed;
    }

    /// The number of waves won in a row.
    int Walk(int seed, std::string* table = nullptr)
    {
        int used = 0;
        int won = 0;
        for (const Ptr<CampaignData>& wave : Waves()) {
            const std::optional<int> after = Fight(wave, seed, used);
            if (!after)
                break;
            ++won;
            used = *after;
            if (table)
                *table += fmt::format(" {}:{}", wave->ID, used);
        }
        return won;
    }
};

TEST_F(EventBalance, APlayerAtTheRecommendedLevelWinsTheFirstWavesInARow)
{
    constexpr int Tries = 3;
    int best = 0;
    for (int seed = 0; seed < Tries && best < 2; ++seed)
        best = std::max(best, Walk(seed));
    EXPECT_GE(best, 2);
}

TEST_F(EventBalance, Table)
{
    const std::optional<int> tries = WantedTries();
    if (!tries)
        GTEST_SKIP();
    for (int seed = 0; seed < *tries; ++seed) {
        std::string table;
        const int won = Walk(seed, &table);
        fmt::print("{} won {} of {}, health used after each:{}\n", HeroOf(seed), won, Waves().Count(), table);
    }
}

}  // namespace
