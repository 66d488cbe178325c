/*
 * Packs small pictures into shared square pages and returns the region where each one landed. Add
 * tries only the newest page and opens another when the picture does not fit there. If too many
 * pages exist at the end of a frame, all are dropped and the generation rises, which outdates the
 * regions handed out before.
 */
#include "engine/ui/art/atlas.h"

#include "engine/scene/frame.h"
#include "platform/device/gpu.h"
#include "platform/device/shelf_packer.h"

namespace engine::Atlas {
namespace {

using platform::Bitmap;

constexpr int PageSide = 2048;
constexpr int LongestSharedSide = 600;
constexpr size_t MostPages = 4;

struct Page {
    Ptr<Texture> texture = New<Texture>(PageSide, PageSide);
    platform::ShelfPacker packer{glm::ivec2(PageSide), 0};
};

std::vector<Page> pages;
std::optional<TextureRegion> white;
int generation = 0;

// The white region has to go too, since it points into a dropped page.
void StartAfresh()
{
    pages.clear();
    white.reset();
    ++generation;
}

const ShutdownStep ForgetPages{StartAfresh};
const FrameStep TrimStep{Phase::EndOfFrame, "atlas", [] {
                             if (pages.size() > MostPages)
                                 StartAfresh();
                         }};

/// Repeats the outermost pixels all round, so that filtering never reaches a neighbour's.
Bitmap WithRim(const Bitmap& picture)
{
    const int width = picture.Width();
    Bitmap framed(width + 2, picture.Height() + 2);
    // Rows 0 and 1 both copy the picture's first row, and the last two both copy its last.
    for (int y = 0; y < framed.Height(); ++y) {
        const platform::Pixel* from = picture.Data() + std::clamp(y - 1, 0, picture.Height() - 1) * width;
        platform::Pixel* to = &framed.At(0, y);
        std::copy_n(from, width, to + 1);
        to[0] = from[0];
        to[width + 1] = from[width - 1];
    }
    return framed;
}

}  // namespace

TextureRegion Add(glm::ivec2 size, const Texture::Painter& paint)
{
    if (std::max(size.x, size.y) > LongestSharedSide)
        return {New<Texture>(size.x, size.y, paint)};

    std::optional<glm::ivec2> corner = pages.empty() ? std::nullopt : pages.back().packer.Place(size + 2);
    if (!corner)
        corner = pages.emplace_back().packer.Place(size + 2);
    const Ptr<Texture>& texture = pages.back().texture;
    if (platform::gpu::IsAvailable())
        texture->Write(WithRim(paint()), corner->x, corner->y);

    // The packer's corner counts from the top, a region from the bottom, and the rim takes one
    // pixel. A 30 by 20 picture placed at (0, 0) spans (1, 2027) to (31, 2047).
    const Vec2 least(corner->x + 1, PageSide - corner->y - 1 - size.y);
    return {texture, Rect::FromCorners(least / float{PageSide}, (least + Vec2(size)) / float{PageSide})};
}

TextureRegion White()
{
    if (!white)
        white = Add({1, 1}, [] { return Bitmap(1, 1, {255, 255, 255, 255}); });
    return *white;
}

int Generation()
{
    return generation;
}

}  // namespace engine::Atlas
