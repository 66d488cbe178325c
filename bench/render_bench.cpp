#include "base/clock.h"
#include "bench/thread_time.h"
#include "engine/assets/scene_loading.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/scene/frame.h"
#include "platform/device/screen.h"
#include "presentation/render/post_effects_controller.h"
#include "presentation/render/render_manager.h"

#include <benchmark/benchmark.h>

namespace {

/// A whole frame of an arena with six figures, their shadows and the post effects at 1280 x 720, with the rig's camera
/// keeping its depth or not, as a profile with distortion makes it.
/// Thirty a second leave it 33 ms. `main_ms` is what the main thread spends of it; the software renderer's threads
/// do the rest of the process's CPU time.
void DrawFullStage(benchmark::State& state)
{
    base::Clock::Simulate();
    engine::Quality::SetAntiAliasing(static_cast<int>(state.range(0)));
    RenderManager::SetShaderKeyword("SHADOWS_ON", true);
    engine::LoadScene("Parade");
    const bool keepsDepth = state.range(1) != 0;
    const Ref<PostEffectsController> effects = engine::FindComponent<PostEffectsController>();
    effects->enableDistortion = keepsDepth;
    engine::RunFrame();
    if ((effects->GetComponent<engine::Camera>()->DepthTexture == engine::DepthTextureMode::Depth) != keepsDepth)
        state.SkipWithError("The post effects' start did not set the camera's depth as asked");
    engine::Display::Screenshot();
    const Ptr<engine::RenderTexture> pixel = New<engine::RenderTexture>(1, 1);
    const double start = ThreadSeconds();
    for (auto _ : state) {
        engine::RunFrame();
        engine::Display::DrawScene();
        // Reading anything back waits for the drawing to end.
        engine::Graphics::Blit(engine::Display::Picture(), pixel);
        benchmark::DoNotOptimize(pixel->Read());
    }
    constexpr double Milliseconds = 1000;
    state.counters["main_ms"] = (ThreadSeconds() - start) * Milliseconds / static_cast<double>(state.iterations());
    engine::Shutdown();
}

BENCHMARK(DrawFullStage)
    ->Name("render/full_stage")
    ->ArgNames({"samples", "depth"})
    ->ArgsProduct({{0, 4}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Three pictures of one frame of the parade at 2560 x 1080, as the tutorial's dimmer check takes them: drawn
/// whole each time, or with the cameras under what changes drawn once, here under the overlay alone.
void TakePicturesOfAFrame(benchmark::State& state)
{
    base::Clock::Simulate();
    platform::Screen::SetDisplay({2560, 1080});
    engine::Quality::SetAntiAliasing(4);
    RenderManager::SetShaderKeyword("SHADOWS_ON", true);
    engine::LoadScene("Parade");
    engine::RunFrame();
    engine::Display::Screenshot();
    const bool shares = state.range(0) != 0;
    const std::function<void()> changes[] = {[] {}, [] {}};
    const double start = ThreadSeconds();
    for (auto _ : state) {
        engine::RunFrame();
        if (shares)
            benchmark::DoNotOptimize(engine::Display::Screenshots({}, changes));
        else {
            for (int picture = 0; picture < 3; ++picture)
                benchmark::DoNotOptimize(engine::Display::Screenshot());
        }
    }
    constexpr double Milliseconds = 1000;
    state.counters["main_ms"] = (ThreadSeconds() - start) * Milliseconds / static_cast<double>(state.iterations());
    engine::Shutdown();
    platform::Screen::Reset();
}

BENCHMARK(TakePicturesOfAFrame)
    ->Name("render/pictures_of_a_frame")
    ->ArgNames({"shared"})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
