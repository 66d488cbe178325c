#include "app/modes/battle_mode.h"
#include "base/clock.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "bench/signed_in_game.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "tools/drive/driver.h"
#include "tools/drive/lineup.h"

#include <benchmark/benchmark.h>

namespace {

using drive::Driver;

/// Two minutes of fighting.
constexpr int Frames = 3600;
constexpr double LongestBattle = 3600;

void AwaitMode(GameModeType mode)
{
    const auto isReady = [mode] {
        const auto modes = GameModeManager::Instance();
        return modes && modes->CurrentModeType == mode && !modes->IsBusy();
    };
    if (!engine::RunUntil(isReady, SignedInGame::Patience))
        throw base::Error("The game never reached " + EnumName(mode));
}

/// Three against three on auto-play.
void StartBattle()
{
    const drive::Lineup lineup{.Player = {"dizuzir", "comp_burr", "comp_morel"},
        .Waves = {{"enemy_gloomhound", "enemy_bramblekin", "enemy_wisp"}}};
    BattleMode::QuickLaunch(lineup.ToModeData());
    AwaitMode(GameModeType::BattleMode);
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
    AwaitMode(GameModeType::MainMode);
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
    AwaitMode(GameModeType::MainMode);
    StartEndlessBattle();
    RunTurns(static_cast<int>(state.range()));
    for (auto _ : state)
        RunTurns(1);
}

/// The game's and the engine's share of a frame. Without a window the draws are gathered and counted, but not made.
void BattleFrame(benchmark::State& state)
{
    base::Clock::Simulate();
    const SignedInGame game;
    AwaitMode(GameModeType::MainMode);
    StartEndlessBattle();
    engine::Display::DrawScene();  // Builds the models and paints the art.

    int64_t mostDraws = 0;
    const int64_t drawsBefore = engine::Graphics::DrawCallCount();
    for (auto _ : state) {
        const int64_t drawn = engine::Graphics::DrawCallCount();
        engine::RunFrame();
        engine::Display::DrawScene();
        mostDraws = std::max(mostDraws, engine::Graphics::DrawCallCount() - drawn);
    }
    state.counters["draws"] = static_cast<double>(engine::Graphics::DrawCallCount() - drawsBefore) / Frames;
    state.counters["most_draws"] = static_cast<double>(mostDraws);
    state.counters["turns"] = BattleManager::Instance()->TurnCount;
}

BENCHMARK(AutoBattle)->Name("battle/auto_3v3")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LateTurn)->Name("battle/turn_after")->Arg(10)->Arg(300)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrame)->Name("frame/battle")->Iterations(Frames)->Unit(benchmark::kMillisecond);

}  // namespace
