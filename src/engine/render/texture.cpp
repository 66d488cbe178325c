/*
 * Keeps a picture in up to three forms: a painter that has not run yet, pixels in memory and a
 * copy on the device. `Pixels` turns the painter into pixels, and `OnDevice` uploads them when
 * `Bind` needs them. Calls that change the picture must keep the forms in step: `SetPixels` and
 * `Replace` drop the old painter, and the device copy is either rewritten or dropped. `Pack` works
 * out its layout at once but leaves the drawing to a painter.
 */
#include "engine/render/texture.h"

#include "base/error.h"
#include "engine/assets/asset_kind.h"
#include "platform/device/gpu.h"
#include "platform/device/shelf_packer.h"

#include <algorithm>
#include <numeric>

namespace engine {

using platform::Bitmap;

namespace {

/// Where a source lies in an atlas, in pixels from the top-left corner.
struct Placement {
    glm::ivec2 corner;
    glm::ivec2 size;
};

// Tries one scale and one edge length, and gives up at the first source that finds no place.
// Sources are placed from the tallest down, but the result is in the order of `sources`.
std::optional<std::vector<Placement>> TryPack(
    const std::vector<Ptr<Texture>>& sources, float scale, int spacing, int edge)
{
    std::vector<size_t> tallestFirst(sources.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t index) { return sources[index]->Height(); });

    platform::ShelfPacker packer({edge, edge}, spacing);
    std::vector<Placement> placements(sources.size());
    for (const size_t index : tallestFirst) {
        // The cast cuts fractions off, so a side of 3 pixels at scale 0.25 would become 0; the
        // lower bound makes it 1.
        const glm::ivec2 size = glm::max(glm::ivec2(Vec2(sources[index]->Size()) * scale), 1);
        const auto corner = packer.Place(size);
        if (!corner)
            return std::nullopt;
        placements[index] = {*corner, size};
    }
    return placements;
}

// Grows the atlas before it shrinks any source. With a `maxSize` of 100 it tries edges 32, 64 and
// 100 at full scale, then stays at 100 with scales 0.85, 0.7225 and so on.
std::pair<int, std::vector<Placement>> PackTightly(const std::vector<Ptr<Texture>>& sources, int spacing, int maxSize)
{
    constexpr int SmallestEdge = 32;
    constexpr float ShrinkStep = 0.85f;
    constexpr float SmallestScale = 0.001f;
    int edge = std::min(SmallestEdge, maxSize);
    for (float scale = 1; scale > SmallestScale;) {
        if (auto placements = TryPack(sources, scale, spacing, edge))
            return {edge, std::move(*placements)};
        if (edge < maxSize)
            edge = std::min(edge * 2, maxSize);
        else
            scale *= ShrinkStep;
    }
    throw base::Error("The atlas is too small for this many textures");
}

Ptr<Texture> ReadPicture(const ContentFile& file)
{
    const bool isSvg = file.Key().ends_with(".svg");
    const Ptr<Texture> texture = isSvg ? Texture::FromSvg(file.Bytes()) : Texture::Decode(file.Bytes());
    if (!texture)
        throw base::Error(fmt::format("content/{}: this is no picture", file.Path()));
    texture->Name = AssetKind::NameOf(file);
    return texture;
}

const AssetKind Drawings{".svg", ReadPicture};
const AssetKind Pictures{".png", ReadPicture};

}  // namespace

// Blank pixels come from a painter as well, so their memory is not taken until something reads
// them.
Texture::Texture(int width, int height)
    : Texture(width, height, [=] { return Bitmap(width, height); })
{
}

// `_size` is declared before `_pixels`, so the size is read before the bitmap is moved from.
Texture::Texture(Bitmap pixels)
    : _size(pixels.Size())
    , _pixels(std::move(pixels))
{
}

Texture::Texture(int width, int height, Painter paint)
    : _size(width, height)
    , _paint(std::move(paint))
{
}

Texture::~Texture() = default;

Ptr<Texture> Texture::Decode(std::string_view bytes)
{
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? New<Texture>(std::move(*pixels)) : nullptr;
}

Ptr<Texture> Texture::FromSvg(std::string svg, float scale)
{
    const std::optional<Vec2> units = Bitmap::SvgSize(svg);
    if (!units)
        return nullptr;
    // 10.4 by 0.2 units at scale 2 round to 21 by 0, and the lower bound makes that 21 by 1.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(*units * scale)), 1);
    return New<Texture>(size.x, size.y, [size, svg = std::move(svg)] {
        std::optional<Bitmap> drawn = Bitmap::FromSvg(svg, size);
        // Text whose size could be read may still fail to draw. The blank bitmap then keeps to the
        // size already promised.
        return drawn ? std::move(*drawn) : Bitmap(size.x, size.y);
    });
}

const Ptr<Texture>& Texture::White()
{
    static const Ptr<Texture> white = New<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

const Bitmap& Texture::Pixels() const
{
    // The exchange empties `_paint` as it runs, so later calls return the stored pixels.
    if (_paint)
        _pixels = std::exchange(_paint, nullptr)();
    return _pixels;
}

void Texture::SetPixels(Bitmap pixels)
{
    _paint = nullptr;
    _pixels = std::move(pixels);
    // A device copy of the same size is overwritten in place; otherwise it is dropped and
    // `OnDevice` makes a new one. `_size` must still hold the old size here, so it is updated
    // last.
    if (_uploaded && _uploaded->IsValid() && _size == _pixels.Size())
        _uploaded->Write(_pixels, {0, 0});
    else
        _uploaded.reset();
    _size = _pixels.Size();
}

void Texture::Replace(glm::ivec2 size, Painter paint)
{
    _size = size;
    _paint = std::move(paint);
    _uploaded.reset();
}

void Texture::Write(const Bitmap& part, int x, int y)
{
    if (x < 0 || y < 0 || x + part.Width() > Width() || y + part.Height() > Height())
        throw base::Error("The part lies outside the texture");
    // Runs a waiting painter first. Otherwise it would run later and paint over the part.
    Pixels();
    _pixels.Paste(part, x, y);
    // The device counts rows from the bottom: in a texture 100 high, a part 20 high at y = 10 goes
    // to row 70.
    if (_uploaded && _uploaded->IsValid())
        _uploaded->Write(part, {x, Height() - y - part.Height()});
}

std::vector<Rect> Texture::Pack(const std::vector<Ptr<Texture>>& sources, int spacing, int maxSize)
{
    const auto [edge, placements] = PackTightly(sources, spacing, maxSize);
    // The sources' pixels are read when the atlas is painted, not now. The resize fits them to the
    // sizes settled here.
    Replace({edge, edge}, [sources, edge, placements] {
        Bitmap atlas(edge, edge);
        for (size_t index = 0; index < sources.size(); ++index) {
            const auto& [corner, size] = placements[index];
            const Bitmap& source = sources[index]->Pixels();
            atlas.Paste(source.Size() == size ? source : source.Resized(size), corner.x, corner.y);
        }
        return atlas;
    });

    std::vector<Rect> rects;
    for (const auto& [corner, size] : placements) {
        // Flips y to count from the bottom. With an edge of 64, a 16 by 8 source at corner (32, 0)
        // gives 0.5, 0.875, 0.25, 0.125.
        const Vec4 fractions = Vec4(corner.x, edge - corner.y - size.y, size) / static_cast<float>(edge);
        rects.push_back({fractions.x, fractions.y, fractions.z, fractions.w});
    }
    return rects;
}

void Texture::Bind(int unit)
{
    OnDevice().Bind(unit,
        {.Smooth = Filter != TextureFilter::Point,
            .Repeat = Wrap == TextureWrap::Repeat,
            .Mipmaps = Filter == TextureFilter::Mipmapped});
}

platform::gpu::Texture& Texture::OnDevice()
{
    // Also true when an earlier copy has become invalid; the whole picture is then sent again.
    if (!_uploaded || !_uploaded->IsValid()) {
        _uploaded = std::make_unique<platform::gpu::Texture>(_size);
        _uploaded->Write(Pixels(), {0, 0});
    }
    return *_uploaded;
}

platform::Pixel ToPixel(Color color)
{
    // Adding 0.5 before the cast rounds to the nearest: 0.5 gives 128. Clamping first keeps the
    // result within a byte.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace engine
