/*
 * Pairs an area's corners with those of a texture region, leaving colours at their defaults.
 */
#include "engine/ui/quad.h"

#include "engine/ui/anchoring.h"

namespace engine {

Quad Quad::Of(const Rect& area, const TextureRegion& region)
{
    return {.Corners = CornersOf(area), .Uvs = CornersOf(region.Uv), .Source = region.Source};
}

}  // namespace engine
