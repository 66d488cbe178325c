#include "ui/framework/layout/bubble_spot.h"

#include "base/list.h"
#include "engine/ui/layout/free_room.h"

#include <algorithm>

namespace UI {

namespace {

constexpr float ScaleStep = 0.05f;

/// The edges at which a box of that length may start along one axis: against either end of the screen, or just past
/// something in sight.
List<float> Starts(float low, float high, float length, float gap, std::span<const engine::Rect> places, bool alongX)
{
    List<float> starts{low, high - length};
    for (const engine::Rect& place : places) {
        const float from = alongX ? place.x : place.y;
        const float to = from + (alongX ? place.width : place.height);
        starts.AddRange({to + gap, from - gap - length});
    }
    starts = starts.FindAll([&](float start) { return start >= low && start + length <= high; });
    // A grid of cells shares its edges: each start needs trying once.
    std::ranges::sort(starts);
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

}  // namespace

BubbleSpot FindBubbleSpot(const engine::Rect& screen, Vec2 size, float margin, float smallest,
    std::span<const engine::Rect> inSight, bool clearOnly)
{
    const float left = screen.x + margin;
    const float right = screen.x + screen.width - margin;
    const float bottom = screen.y + margin;
    const float top = screen.y + screen.height - margin;
    List<engine::KeepClear> keepClear;
    for (const engine::Rect& place : inSight)
        keepClear.Add(engine::KeepClear{place});
    for (float scale = 1;; scale = std::max(smallest, scale - ScaleStep)) {
        const Vec2 extent = size * scale;
        const Vec2 favourite(right - extent.x, top - extent.y);
        const List<float> xs = Starts(left, right, extent.x, margin, inSight, true);
        const List<float> ys = Starts(bottom, top, extent.y, margin, inSight, false);
        const engine::Grid grid{xs, ys, extent};
        if (const std::optional<int> clear = engine::NearestClear(grid, favourite, keepClear, screen))
            return BubbleSpot{grid.Box(*clear).Min(), scale};
        if (scale > smallest)
            continue;
        if (clearOnly)
            return BubbleSpot{favourite, scale, false};
        // Of those that hide the least, the first from the left.
        if (const auto room = engine::FindRoom(grid, keepClear, screen))
            return BubbleSpot{grid.Box(room->Index).Min(), scale, false};
        // A screen too small for the bubble at all.
        return BubbleSpot{favourite, scale, false};
    }
}

}  // namespace UI
