#pragma once

#include "base/describe.h"
#include "engine/scene/geometry.h"

#include <array>

namespace engine {

/// Indexes the two numbers of a size or a position.
enum Dimension { Horizontal, Vertical };

constexpr Dimension Across(Dimension dimension)
{
    return dimension == Horizontal ? Vertical : Horizontal;
}

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The place in a box that an alignment names: (0, 0) is bottom left, (1, 1) top right.
Vec2 PointOf(Alignment alignment);

/// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> CornersOf(const Rect& area);
Rect BoundsOf(const std::array<Vec2, 4>& points);

/// Room along the edges of a rectangle. Written as `all`, `[sides, topAndBottom]` or `[left, top, right, bottom]`.
struct Insets {
    static Insets FromJson(const base::Json& json);

    Vec2 Least() const { return {left, bottom}; }
    Vec2 Most() const { return {right, top}; }
    Vec2 Total() const { return Least() + Most(); }
    Insets operator*(float factor) const { return {left * factor, top * factor, right * factor, bottom * factor}; }
    Rect Shrink(const Rect& area) const { return Rect::FromCorners(area.Min() + Least(), area.Max() - Most()); }
    Rect Grow(const Rect& area) const { return (*this * -1).Shrink(area); }

    bool operator==(const Insets&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// How a rectangle hangs in its parent's; by default it fills it. Templates write it as `rect:` (see docs/ui.md).
struct Anchoring {
    static Anchoring FromJson(const base::Json& json);

    bool operator==(const Anchoring&) const = default;

    /// The corners of a box in the parent, as fractions of the parent's size.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// The object's origin, as a fraction of its own size.
    Vec2 pivot{0.5f};
    /// How far the pivot lies from its place in the anchors' box.
    Vec2 position{0};
    /// How much larger than the anchors' box the rectangle is.
    Vec2 sizeDelta{0};
    /// The sides that take the length of the text or layout group on the object.
    glm::bvec2 fitsContent{false};
};

}  // namespace engine
