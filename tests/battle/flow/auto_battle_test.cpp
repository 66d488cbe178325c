#include "base/json_binding.h"
#include "base/numbers.h"
#include "battle/rules/outputs/output_manager.h"
#include "platform/digest.h"
#include "tests/support/battle_test.h"

namespace {

/// Each of these tests plays every fourth battle. ZANTH_BATTLES asks for more of them than the usual sample.
class AutoBattles : public BattleTest, public testing::WithParamInterface<int> {
public:
    static constexpr int Shares = 4;

    static int BattleCount()
    {
        const char* wanted = std::getenv("ZANTH_BATTLES");
        return base::ParseInt(wanted ? wanted : "").value_or(Shares);
    }
};

TEST_P(AutoBattles, AllComeToAnEnd)
{
    for (int seed = GetParam(); seed < BattleCount() && !HasFailure(); seed += Shares) {
        const Lineup lineup = Lineup::Random(seed);
        SCOPED_TRACE(fmt::format("Seed {}: {}", seed, lineup.ToString()));
        SetUpBattle(lineup, seed);
        Battle()->StartBattleIntro();

        ASSERT_TRUE(PlayOut());
        EXPECT_TRUE(Battle()->IsWaveComplete() && Battle()->IsBattleComplete());
        // Two builds must print the same line for a seed.
        const std::string outputs = base::ToJson(OutputManager::GetAllOutputData()).Write();
        const bool won = Battle()->BattlePhase() == BattlePhases::OUTRO_VICTORY;
        fmt::print("Seed {}: {} at wave {} of {} after {} turns, outputs {}\n", seed, won ? "won" : "lost",
            Battle()->CurrentWaveIndex + 1, Battle()->Configuration()->WaveCount, Battle()->TurnCount,
            platform::Md5Hex(outputs));
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, AutoBattles, testing::Range(0, AutoBattles::Shares));

}  // namespace
