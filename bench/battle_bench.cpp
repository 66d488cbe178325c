#include "app/modes/battle_mode.h"
#include "base/clock.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "bench/signed_in_game.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame.h"
#include "tools/drive/driver.h"
#include "tools/drive/lineup.h"

#include <benchmark/benchmark.h>

namespace {

using drive::Driver;

/// Two minutes of fighting.
constexpr int Frames = 3600;

void AwaitMode(GameModeType mode)
{
    const auto isReady = [mode] {
        const auto modes = GameModeManager::Instance();
        return modes && modes->CurrentModeType == mode && !modes->IsBusy();
    };
    if (!engine::RunUntil(isReady, SignedInGame::Patience))
        throw base::Error("The game never reached " + EnumName(mode));
}

/// Three against three on auto-play, with too much health for anyone to fall.
void StartEndlessBattle()
{
    const drive::Lineup lineup{.Player = {"dizuzir", "comp_burr", "comp_morel"},
        .Waves = {{"enemy_gloomhound", "enemy_bramblekin", "enemy_wisp"}}};
    BattleMode::QuickLaunch(lineup.ToModeData());
    AwaitMode(GameModeType::BattleMode);
    for (const Ref<ActorController>& actor : engine::FindComponents<ActorController>())
        actor->Health = actor->MaxHealth = 99999;
    Driver::WaitUntilTappable("AutoPlayButton");
    Driver::Tap("AutoPlayButton");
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

BENCHMARK(BattleFrame)->Name("frame/battle")->Iterations(Frames)->Unit(benchmark::kMillisecond);

}  // namespace
