#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A part of a texture, in fractions of its size from the bottom-left corner.
struct TextureRegion {
    Ptr<Texture> Source;
    Rect Uv{0, 0, 1, 1};
};

/// The few large textures that glyphs and sprites share, so that a whole screen takes few draw calls.
namespace Atlas {

/// A place for a picture; a large one gets a texture of its own. Without a window nothing is painted.
TextureRegion Add(glm::ivec2 size, const Texture::Painter& paint);
TextureRegion White();
/// Changes when the atlas has grown too large and starts afresh. Whoever keeps a region adds its picture again then.
int Generation();

}  // namespace Atlas

}  // namespace engine
