#include "base/json_binding.h"
#include "battle/rules/outputs/output_manager.h"
#include "tests/support/balance_test.h"

namespace {

/// Every battle of the content, in its arena, bosses and the event's waves among them, each fought on auto-play by
/// another hero, so that every hero fights. Each prints what it computed, turn by turn: two builds, and two
/// processors, must print the same lines (tools/arm64-battles compares an ARM64 build's with these). Each test plays
/// every fourth battle.
class SeededBattles : public BalanceTest, public testing::WithParamInterface<int> {
public:
    static constexpr int Shares = 4;

    static List<std::string> AllHeroes()
    {
        return Tables()
            ->Characters->Items.Map([](const auto& row) { return row->ID; })
            .FindAll([](const std::string& id) { return !id.starts_with("comp_") && !id.starts_with("enemy_"); });
    }
};

TEST_P(SeededBattles, ComeToAnEndAndPrintTheirOutputs)
{
    const List<Ptr<BattleData>>& battles = Tables()->Battle->Items;
    const List<std::string> heroes = AllHeroes();
    ASSERT_GE(battles.Count(), heroes.Count());
    for (int index = GetParam(); index < battles.Count() && !HasFailure(); index += Shares) {
        const Ptr<BattleData>& battle = battles[index];
        const std::string& hero = heroes[index % heroes.Count()];
        SCOPED_TRACE(battle->ID + " as " + hero);
        SetUpAtRecommendedLevel(battle, index, hero);
        Battle()->StartBattleIntro();
        ASSERT_TRUE(PlayOut());

        for (const Ptr<OutputData>& output : OutputManager::GetAllOutputData())
            fmt::print("{} turn {}: {}\n", battle->ID, output->TurnConstructed, base::ToJson(output).Write());
        const bool won = Battle()->BattlePhase() == BattlePhases::OUTRO_VICTORY;
        fmt::print("{} in {} as {}: {} after {} turns\n", battle->ID, battle->SceneID, hero, won ? "won" : "lost",
            Battle()->TurnCount);
    }
}

INSTANTIATE_TEST_SUITE_P(Content, SeededBattles, testing::Range(0, SeededBattles::Shares));

}  // namespace
