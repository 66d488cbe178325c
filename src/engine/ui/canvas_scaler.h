#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Scales the canvas on its object so that a layout made for one screen size suits every other.
class CanvasScaler final : public Component {
public:
    static void Describe(base::Type<CanvasScaler>& type);

    /// Pixels to a canvas unit on a screen of that size.
    float ScaleFor(Vec2 pixels) const;

    Vec2 ReferenceResolution{1280, 720};
    /// 0 keeps the reference width, 1 the height. Without a value the canvas is never smaller than either.
    std::optional<float> Match;
};

}  // namespace engine
