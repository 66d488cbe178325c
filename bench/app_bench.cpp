#include "app/modes/campaign_mode_config.h"
#include "base/clock.h"
#include "bench/signed_in_game.h"
#include "tools/drive/driver.h"

#include <benchmark/benchmark.h>

namespace {

/// A minute of frames.
constexpr int Frames = 1800;

/// A first start with its sandbox, as far as the choice of the first mode. The simulated clock skips the fixed waits.
void Start(benchmark::State& state)
{
    base::Clock::Simulate();
    for (auto _ : state)
        const SignedInGame game;
}

/// The hub, idle once its buttons can be tapped.
void HubFrame(benchmark::State& state)
{
    base::Clock::Simulate();
    const SignedInGame game;
    SignedInGame::AwaitHub();
    SignedInGame::MeasureFrames(state);
}

/// The campaign map, idle once its buttons can be tapped.
void MapFrame(benchmark::State& state)
{
    base::Clock::Simulate();
    const SignedInGame game;
    SignedInGame::AwaitHub();
    GameModeManager::Instance()->SetMode(GameModeType::CampaignMode, New<CampaignModeConfig>());
    SignedInGame::AwaitMode(GameModeType::CampaignMode);
    drive::Driver::WaitUntilTappable("HeroesButton");
    SignedInGame::MeasureFrames(state);
}

BENCHMARK(Start)->Name("app/start")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HubFrame)->Name("frame/hub")->Iterations(Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(MapFrame)->Name("frame/map")->Iterations(Frames)->Unit(benchmark::kMillisecond);

}  // namespace
