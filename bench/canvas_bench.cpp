#include "base/clock.h"
#include "engine/assets/instantiate.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas_batch.h"
#include "platform/device/screen.h"

#include <benchmark/benchmark.h>

namespace {

/// A frame of a full screen, up to the draw calls.
void BatchGallery(benchmark::State& state)
{
    base::Clock::Simulate();
    Instantiate("ui/gallery", Instantiate("ui/kit/canvas"));
    engine::RunFor(1);
    const Vec2 size = platform::Screen::Size();
    const engine::View view{.ViewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), .Size = size};
    for (auto _ : state) {
        engine::RunFrame();
        engine::DrawList draws;
        engine::CanvasBatch::CollectAll(view, draws);
        state.counters["draws"] = static_cast<double>(draws.size());
    }
    engine::Shutdown();
}

BENCHMARK(BatchGallery)->Name("ui/gallery_frame")->Unit(benchmark::kMillisecond);

}  // namespace
