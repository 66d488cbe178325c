/*
 * Measures a frame of a scrolling list with 100 and with 10,000 rows, to show how the cost depends
 * on the length. `MakeList` registers a row template, loads its bundle and hands the list a
 * delegate that supplies the count, the template's path and the text of each cell. `Scroll` then
 * moves the content itself before each frame and gathers the draws.
 */
#include "base/clock.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_area.h"
#include "platform/device/screen.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

#include <benchmark/benchmark.h>

namespace {

constexpr auto RowTemplate = R"(
use: ui/kit/plate
aspect: 14
children:
  Name: {rect: {fill: [110, 8]}, style: label, align: left}
  Picture: {use: ui/kit/slot, rect: {left: [72, 72], at: [16, 0]}}
)";

struct Rows : Component, IScrollViewDelegate {
    int CellCount() override { return Count; }
    // Must match the path under which `MakeList` registers the template, less the bundle's folder
    // and the extension.
    std::string GetCellPath(int) override { return "Bench/Row"; }

    void SetCell(int index, const Ref<ScrollViewCell>& cell) override
    {
        // Padded to five digits, so row 42 reads "Wanderer 00042" and texts keep one length up to
        // row 99999.
        cell->GetComponentInChildren<engine::Text>()->SetText(fmt::format("Wanderer {:05}", index));
    }

    int Count = 0;
};

Ref<ScrollView> MakeList(int rowCount)
{
    engine::ContentIndex::Add("bundles/ui_bundle/Bench/Row.yaml", RowTemplate);
    const Ref<SceneObject> host = SceneObject::Create();
    host->AddComponent<AssetManager>()->LoadBundle("ui_bundle");
    engine::RunFor(0.1);

    const Ref<Rows> rows = host->AddComponent<Rows>();
    // Set before the list gets its delegate, or it could be told of 0 rows.
    rows->Count = rowCount;
    const Ref<ScrollView> list = Instantiate<ScrollView>("ui/kit/cell_list", Instantiate("ui/kit/canvas"));
    list->SetDelegate(rows);
    // Starts at the middle, row 5000 of 10,000, to leave room for the swing.
    list->ScrollToIndex(rowCount / 2, true);
    engine::RunFor(0.1);
    return list;
}

/// A frame of a list that swings briskly about its middle, up to the draw calls.
void Scroll(benchmark::State& state, int rowCount)
{
    constexpr float Swing = 3000;
    constexpr float UnitsAFrame = 60;

    base::Clock::Simulate();
    const Ref<RectTransform> content = MakeList(rowCount)->GetComponent<engine::ScrollArea>()->Content;
    const Vec2 middle = content->AnchoredPosition();
    const Vec2 size = platform::Screen::Size();
    const engine::View view{.ViewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), .Size = size};
    float travelled = 0;
    for (auto _ : state) {
        travelled += UnitsAFrame;
        // Runs 3000 units out in 50 frames and back in the next 50: at 3060 travelled, the offset
        // is 2940.
        content->SetAnchoredPosition(middle + Vec2(0, base::PingPong(travelled, Swing)));
        engine::RunFrame();
        engine::DrawList draws;
        engine::CanvasBatch::CollectAll(view, draws);
    }
    state.counters["cells"] = content->Object()->ChildCount();
    engine::Shutdown();
}

BENCHMARK_CAPTURE(Scroll, short, 100)->Name("ui/scroll_100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scroll, long, 10'000)->Name("ui/scroll_10k")->Unit(benchmark::kMillisecond);

}  // namespace
