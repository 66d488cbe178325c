#pragma once

#include "engine/scene/color.h"
#include "engine/ui/art/atlas.h"

#include <array>

namespace engine {

/// A piece of a graphic, in its object's space. Corners run bottom left, top left, top right, bottom right.
struct Quad {
    static Quad Of(const Rect& area, const TextureRegion& region);

    std::array<Vec2, 4> Corners;
    std::array<Vec2, 4> Uvs;
    Ptr<Texture> Source;
    Color TopColor;
    Color BottomColor;
    /// When false, only the alpha of the graphic's colour counts.
    bool TakesColor = true;
    /// Above 0, the texture holds distances, and the shape ends at this value with so soft an edge.
    float Edge = 0;
    float Softness = 0;
};

}  // namespace engine
