/*
 * Works out sizes of a fixed width-to-height ratio, either within a given room or for one
 * dimension from the other.
 */
#include "engine/ui/layout/aspect_fitter.h"

#include "base/type.h"

namespace engine {

void AspectFitter::Describe(base::Type<AspectFitter>& type)
{
    type.Base<Component>()
        .Property("Mode", &AspectFitter::Mode, &AspectFitter::SetMode)
        .Property("Ratio", &AspectFitter::Ratio, &AspectFitter::SetRatio);
}

Vec2 AspectFitter::Fitted(Vec2 room) const
{
    const Vec2 byWidth(room.x, room.x / _ratio);
    const Vec2 byHeight(room.y * _ratio, room.y);
    switch (_mode) {
    case AspectMode::WidthControlsHeight:
        return byWidth;
    case AspectMode::HeightControlsWidth:
        return byHeight;
    case AspectMode::FitInParent:
        // Both candidates have the same ratio, so the smaller is smaller in both dimensions and
        // the result is one of them whole. Ratio 2 in 100 by 100 compares (100, 50) with (200,
        // 100).
        return glm::min(byWidth, byHeight);
    case AspectMode::EnvelopeParent:
        return glm::max(byWidth, byHeight);
    case AspectMode::None:
        break;
    }
    return room;
}

std::optional<float> AspectFitter::ControlledLength(Dimension dimension, float across) const
{
    const AspectMode controlling
        = dimension == Horizontal ? AspectMode::HeightControlsWidth : AspectMode::WidthControlsHeight;
    if (_mode != controlling || across == AnyLength)
        return std::nullopt;
    // The mode reads only the controlling side, so `across` may fill both.
    return Fitted(Vec2(across))[dimension];
}

}  // namespace engine
