#include "base/clock.h"
#include "base/type.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/scene/frame.h"

#include <benchmark/benchmark.h>

namespace instantiate_bench {

/// A typical component: a number, a text and a reference within the template.
class BenchPart : public Component {
public:
    static void Describe(base::Type<BenchPart>& type)
    {
        type.Base<Component>()
            .Field("Weight", &BenchPart::Weight)
            .Field("Label", &BenchPart::Label)
            .Field("Whole", &BenchPart::Whole);
    }

    float Weight = 0;
    std::string Label;
    Ref<SceneObject> Whole;
};

/// The root, 9 rows and 90 cells.
constexpr auto Grid = R"(
BenchPart: &part {Weight: 2, Label: part, Whole: /}
children:
  Row: {repeat: 9, BenchPart: *part, children: {Cell: {repeat: 10, BenchPart: *part}}}
)";

/// Each clone is destroyed before the next, outside the measured time, as windows and effects come and go.
void InstantiateGrids(benchmark::State& state)
{
    base::Clock::Simulate();
    engine::ContentIndex::Add("bench/grid.yaml", Grid);
    const Ref<SceneObject> grid = engine::Content::Template("bench/grid");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            engine::Destroy(Instantiate(grid));
            state.PauseTiming();
            engine::RunFrame();
            state.ResumeTiming();
        }
    }
    engine::Shutdown();
}

BENCHMARK(InstantiateGrids)->Name("engine/instantiate_100x1000")->Unit(benchmark::kMillisecond);

}  // namespace instantiate_bench
