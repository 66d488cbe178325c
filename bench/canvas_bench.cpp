#include "base/clock.h"
#include "engine/assets/instantiate.h"
#include "engine/input/hit_tester.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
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

/// The walks that drawing, hit tests and the guide's searches make over a full screen, with nothing changed between.
void WalkGallery(benchmark::State& state)
{
    base::Clock::Simulate();
    Instantiate("ui/gallery", Instantiate("ui/kit/canvas"));
    engine::RunFor(1);
    const bool drawn = state.range(0) != 0;
    for (auto _ : state) {
        int graphics = 0;
        if (drawn) {
            graphics = engine::DrawnGraphics().Count();
        } else {
            for (const Ref<engine::Canvas>& root : engine::Canvas::Roots())
                engine::WalkCanvas(*root, [&](engine::Graphic&, const engine::CanvasState&) { ++graphics; });
        }
        state.counters["graphics"] = graphics;
    }
    engine::Shutdown();
}

BENCHMARK(WalkGallery)->Name("ui/canvas_walk")->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

class Plain : public Component {};
class Other : public Component {};

/// `GetComponent` on objects that carry a graphic, a text and two others: a hit on the last, and a miss.
void FindComponents(benchmark::State& state)
{
    base::Clock::Simulate();
    const Ref<SceneObject> root = Instantiate("ui/kit/canvas");
    List<Ref<SceneObject>> objects;
    for (int i = 0; i < 1000; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Cell", root);
        object->AddComponent<engine::Image>();
        object->AddComponent<Plain>();
        object->AddComponent<Other>();
        object->AddComponent<engine::Text>();
        objects.Add(object);
    }
    engine::RunFrame();
    const bool miss = state.range(0) != 0;
    for (auto _ : state) {
        int found = 0;
        for (const Ref<SceneObject>& object : objects)
            found += miss ? object->GetComponent<engine::Canvas>() != nullptr
                          : object->GetComponent<engine::Text>() != nullptr;
        benchmark::DoNotOptimize(found);
    }
    engine::Shutdown();
}

BENCHMARK(FindComponents)
    ->Name("engine/get_component_1k")
    ->ArgName("miss")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

/// The same objects, asked for classes that are not final, whose answers are kept: an interface that the text has,
/// found on the last component, and a graphic's subclass that none has.
void FindKeptComponents(benchmark::State& state)
{
    base::Clock::Simulate();
    const Ref<SceneObject> root = Instantiate("ui/kit/canvas");
    List<Ref<SceneObject>> objects;
    for (int i = 0; i < 1000; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Cell", root);
        object->AddComponent<engine::Image>();
        object->AddComponent<Plain>();
        object->AddComponent<Other>();
        object->AddComponent<engine::Text>();
        objects.Add(object);
    }
    engine::RunFrame();
    const bool miss = state.range(0) != 0;
    for (auto _ : state) {
        int found = 0;
        for (const Ref<SceneObject>& object : objects)
            found += miss ? object->GetComponent<engine::HitArea>() != nullptr
                          : object->GetComponent<engine::ILayoutContent>() != nullptr;
        benchmark::DoNotOptimize(found);
    }
    engine::Shutdown();
}

BENCHMARK(FindKeptComponents)
    ->Name("engine/get_kept_component_1k")
    ->ArgName("miss")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

/// What a tap asks of a full screen: every hit under a point, at nine points across it.
void HitTestGallery(benchmark::State& state)
{
    base::Clock::Simulate();
    Instantiate("ui/gallery", Instantiate("ui/kit/canvas"));
    engine::RunFor(1);
    const Vec2 size = platform::Screen::Size();
    for (auto _ : state) {
        int hits = 0;
        for (const float x : {0.2f, 0.5f, 0.8f}) {
            for (const float y : {0.2f, 0.5f, 0.8f})
                hits += engine::HitTester::HitsAt(size * Vec2(x, y)).Count();
        }
        state.counters["hits"] = hits;
    }
    engine::Shutdown();
}

BENCHMARK(HitTestGallery)->Name("ui/hit_test_9")->Unit(benchmark::kMicrosecond);

/// A world point brought into the space of objects eight deep, none of which moves.
void InverseTransformDeep(benchmark::State& state)
{
    base::Clock::Simulate();
    List<Ref<SceneObject>> leaves;
    for (int i = 0; i < 100; ++i) {
        Ref<SceneObject> object = SceneObject::Create("Top");
        for (int depth = 0; depth < 8; ++depth) {
            object = SceneObject::Create("Deeper", object);
            object->SetLocalPose(Vec3(1.0f, 2.0f, 0.5f), engine::Euler(Vec3(0, 10.0f * depth, 5)), Vec3(1.5f));
        }
        leaves.Add(object);
    }
    engine::RunFrame();
    for (auto _ : state) {
        Vec3 sum{};
        for (const Ref<SceneObject>& leaf : leaves)
            sum += leaf->InverseTransformPoint(Vec3(3, 4, 5));
        benchmark::DoNotOptimize(sum);
    }
    engine::Shutdown();
}

BENCHMARK(InverseTransformDeep)->Name("engine/inverse_transform_point_100")->Unit(benchmark::kMicrosecond);

}  // namespace
