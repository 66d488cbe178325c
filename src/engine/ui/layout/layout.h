#pragma once

#include "engine/ui/anchoring.h"

#include <limits>

namespace engine {

class RectTransform;

/// A length that nothing bounds, or that is not known yet.
inline constexpr float AnyLength = std::numeric_limits<float>::infinity();

/// A component that knows how much room it needs: a text or a layout group.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;

    /// The length that it needs along a dimension when it is `across` long in the other one.
    virtual float ContentLength(Dimension dimension, float across) const = 0;
};

/// What a rectangle asks of a layout along one dimension.
struct LayoutDemand {
    static LayoutDemand Of(const RectTransform& rect, Dimension dimension, float across = AnyLength);

    float preferred = 0;
    float least = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// Has the rectangle laid out again, and the groups above it, whose size may depend on it.
void MarkLayoutDirty(RectTransform& rect);
/// The same for a rectangle whose change cannot concern its parent.
void QueueLayout(RectTransform& rect);
/// Lays out all that has changed. The engine does so once a frame; call it to read the result sooner.
void UpdateLayout();

}  // namespace engine
