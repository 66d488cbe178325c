/*
 * Derives the canvas scale from the screen's size over the reference resolution.
 */
#include "engine/ui/canvas_scaler.h"

#include "base/type.h"

namespace engine {

void CanvasScaler::Describe(base::Type<CanvasScaler>& type)
{
    type.Base<Component>()
        .Field("ReferenceResolution", &CanvasScaler::ReferenceResolution)
        .Field("Match", &CanvasScaler::Match);
}

float CanvasScaler::ScaleFor(Vec2 pixels) const
{
    const Vec2 ratio = pixels / ReferenceResolution;
    // For 1920x720 against 1280x720 the ratios are 1.5 and 1: no `Match` gives 1, and 0.5 gives
    // the square root of 1.5, about 1.22.
    return Match ? std::pow(ratio.x, 1 - *Match) * std::pow(ratio.y, *Match) : std::min(ratio.x, ratio.y);
}

}  // namespace engine
