#include "app/modes/battle_mode.h"
#include "app/modes/campaign_mode_config.h"
#include "app/modes/main_mode_config.h"
#include "base/clock.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "bench/signed_in_game.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "tools/drive/driver.h"
#include "tools/drive/lineup.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using drive::Driver;

/// Two minutes of fighting.
constexpr int Frames = 3600;
constexpr double LongestBattle = 3600;

/// Three against three on auto-play.
void StartBattle()
{
    const drive::Lineup lineup{.Player = {"dizuzir", "comp_burr", "comp_morel"},
        .Waves = {{"enemy_gloomhound", "enemy_bramblekin", "enemy_wisp"}}};
    BattleMode::QuickLaunch(lineup.ToModeData());
    SignedInGame::AwaitMode(GameModeType::BattleMode);
    Driver::WaitUntilTappable("AutoPlayButton");
    Driver::Tap("AutoPlayButton");
}

/// The same, with too much health for anyone to fall.
void StartEndlessBattle()
{
    StartBattle();
    for (const Ref<ActorController>& actor : engine::FindComponents<ActorController>())
        actor->Health = actor->MaxHealth = 99999;
}

void RunTurns(int count)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    const int last = battle->TurnCount + count;
    if (!engine::RunUntil([&] { return battle->TurnCount >= last; }, LongestBattle))
        throw base::Error("The battle stands still");
}

/// A whole battle, with its HUD and effects.
void AutoBattle(benchmark::State& state)
{
    base::Clock::Simulate();
    const SignedInGame game;
    SignedInGame::AwaitHub();
    StartBattle();

    const float start = engine::Time::Now();
    for (auto _ : state) {
        if (!engine::RunUntil(
                [] { return BattleManager::Instance()->BattleState() == BattleStates::RESULTS; }, LongestBattle))
            state.SkipWithError("The battle did not end");
    }
    state.counters["game_seconds"] = {engine::Time::Now() - start, benchmark::Counter::kIsRate};
}

/// A turn after so many others.
void LateTurn(benchmark::State& state)
{
    base::Clock::Simulate();
    const SignedInGame game;
    SignedInGame::AwaitHub();
    StartEndlessBattle();
    RunTurns(static_cast<int>(state.range()));
    for (auto _ : state)
        RunTurns(1);
}

/// The game's and the engine's share of a frame in a battle that goes on.
void BattleFrame(benchmark::State& state)
{
    base::Clock::Simulate();
    const SignedInGame game;
    SignedInGame::AwaitHub();
    StartEndlessBattle();
    SignedInGame::MeasureFrames(state);
    state.counters["turns"] = BattleManager::Instance()->TurnCount;
}

/// Bytes of this process in memory now, or at its most (`VmHWM`), from the kernel's own account.
double ResidentMegabytes(bool peak = false)
{
    if (peak) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:"))
                return std::stod(line.substr(6)) / 1024;
        return 0;
    }
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void GoTo(GameModeType mode, Ptr<base::Object> data)
{
    GameModeManager::Instance()->SetMode(mode, std::move(data));
    SignedInGame::AwaitMode(mode);
    engine::RunFor(2);  // Lets the fades end and what the last mode left go.
}

/// Fifty rounds of a whole battle, the campaign map and the hub. Memory and live objects after the fifth round are the
/// base line; after the fiftieth they should not have grown. The sandbox runs in the same process and counts too.
void Battles(benchmark::State& state)
{
    base::Clock::Simulate();
    const SignedInGame game;
    SignedInGame::AwaitHub();

    constexpr int Rounds = 50;
    constexpr int BaseLine = 5;
    double baseMegabytes = 0;
    double baseObjects = 0;
    int turns = 0;
    for (auto _ : state) {
        for (int round = 1; round <= Rounds; ++round) {
            StartBattle();
            if (!engine::RunUntil(
                    [] { return BattleManager::Instance()->BattleState() == BattleStates::RESULTS; }, LongestBattle))
                state.SkipWithError("The battle did not end");
            turns += BattleManager::Instance()->TurnCount;
            GoTo(GameModeType::CampaignMode, New<CampaignModeConfig>());
            GoTo(GameModeType::MainMode, New<MainModeConfig>());
            if (round == BaseLine) {
                baseMegabytes = ResidentMegabytes();
                baseObjects = engine::SceneObject::LiveCount();
            }
        }
    }
    const double megabytes = ResidentMegabytes();
    const double objects = engine::SceneObject::LiveCount();
    state.counters["rss_mb_5"] = baseMegabytes;
    state.counters["rss_mb_50"] = megabytes;
    state.counters["rss_growth_pct"] = (megabytes / baseMegabytes - 1) * 100;
    state.counters["objects_5"] = baseObjects;
    state.counters["objects_50"] = objects;
    state.counters["objects_growth_pct"] = (objects / baseObjects - 1) * 100;
    state.counters["turns"] = turns;
    state.counters["peak_mb"] = ResidentMegabytes(true);
}

BENCHMARK(AutoBattle)->Name("battle/auto_3v3")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LateTurn)->Name("battle/turn_after")->Arg(10)->Arg(300)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrame)->Name("frame/battle")->Iterations(Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(Battles)->Name("memory/battles")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
