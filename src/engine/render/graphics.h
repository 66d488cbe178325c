#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

/// Drawing, below the level of cameras. Without a window it all runs, and is counted, but draws nothing.
namespace engine::Graphics {

void Clear(RenderTexture& target, std::optional<Color> color, bool depth);
/// Sorts the draws and makes every pass of each.
void DrawAll(RenderTexture& target, const View& view, DrawList& draws);

/// Copies, scaling to fit.
void Blit(const Ptr<Texture>& source, const Ptr<RenderTexture>& destination);
/// Copies the picture and its depth pixel for pixel, between render textures of one size with a depth and one sample.
void CopyWithDepth(RenderTexture& source, RenderTexture& destination);
/// Covers the destination with one pass of a material, which gets the source as `_MainTex`, and `_MainTexelSize`.
void Blit(
    const Ptr<Texture>& source, const Ptr<RenderTexture>& destination, const Ptr<Material>& material, int pass = 0);

/// Draw calls since the program began.
std::int64_t DrawCallCount();

}  // namespace engine::Graphics
