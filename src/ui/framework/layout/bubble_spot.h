#pragma once

#include "engine/scene/geometry.h"

#include <span>

namespace UI {

/// A place for a speech bubble: its lower left corner on the screen, and its scale.
struct BubbleSpot {
    Vec2 Corner{0};
    float Scale = 1;
    /// It hides nothing in sight.
    bool Clear = true;

    bool operator==(const BubbleSpot&) const = default;
};

/// For a bubble of that size in screen pixels, the largest scale down to `smallest` at which it hides nothing in sight,
/// a `margin` inside the screen, and of the places where it does not, the nearest to the top right corner; the places
/// tried lie against the screen's edges or a margin past something in sight. Where none is clear, at the smallest scale
/// the place that hides the least, the first from the left of those; and where even that finds no place (a screen too
/// small for the bubble), the top right corner, not clear. With `clearOnly`, which looks only for a clear place, the
/// search for the least hidden is left out, and the spot that is not clear is that corner.
BubbleSpot FindBubbleSpot(const engine::Rect& screen, Vec2 size, float margin, float smallest,
    std::span<const engine::Rect> inSight, bool clearOnly = false);

}  // namespace UI
