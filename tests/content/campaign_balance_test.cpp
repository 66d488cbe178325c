#include "app/modes/battle_mode.h"
#include "base/numbers.h"
#include "tests/support/battle_test.h"

namespace {

constexpr const char* Heroes[] = {"dizuzir", "scarecrow", "tinman", "lion"};

/// Auto battles at a chapter's nodes, by a player of the recommended level who has upgraded little.
/// With ZANTH_BALANCE=n, each node is fought n times by the heroes in turn, and a table is printed.
class CampaignBalance : public BattleTest, public testing::WithParamInterface<int> {
public:
    static std::optional<int> WantedTries()
    {
        const char* wanted = std::getenv("ZANTH_BALANCE");
        return base::ParseInt(wanted ? wanted : "");
    }

    static List<Ptr<CampaignData>> Battles()
    {
        return Tables()->Campaign->Items.FindAll(
            [](const Ptr<CampaignData>& node) { return node->Chapter == GetParam() && node->GetBattle(); });
    }

    /// Gives the stars.
    int Fight(const Ptr<CampaignData>& node, int seed)
    {
        const Ptr<BattleData> battle = node->GetBattle();
        const int level = battle->RecommendedLevel;
        const Lineup team{.Player = {Heroes[seed % std::size(Heroes)], "comp_burr", "comp_tallow"},
            .PlayerLevel = level,
            .Hazards = battle->Hazards};
        const Ptr<BattleModeData> data = team.ToModeData();
        for (const Ptr<Ability>& card : data->QuickStartOverrideCharacter->Abilities)
            card->Level = 1 + level / 4;
        for (const Ptr<Character>& companion : data->Companions)
            companion->Level = 1 + level / 2;
        data->Waves = BattleMode::ConstructWaves(battle->GetAdjustedEnemies(level));
        SetUpBattle(data, seed);
        Battle()->StartBattleIntro();
        EXPECT_TRUE(PlayOut());

        const Ref<ActorController> hero = Ally();
        if (hero->Dead())
            return 0;
        const float health = static_cast<float>(hero->Health) / static_cast<float>(hero->MaxHealth);
        Details += fmt::format(" {}t/{:.0f}", hero->TurnCount(), health * 100);
        return 1 + (hero->TurnCount() <= node->TurnReqForStar) + (health >= node->HealthReqForStar);
    }

    std::string Details;
};

TEST_P(CampaignBalance, TheBossCanBeBeaten)
{
    constexpr int Tries = 4;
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
