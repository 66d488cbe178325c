/*
 * Resolves sprite ids to pictures and supplies those pictures at the resolution that drawing
 * needs. Named keeps one sprite for each id and loads it from the icon set, an SVG or a PNG. A
 * sprite either has a fixed texture region or a painter; RegionAt keeps the painter's results in
 * the atlas by width, and Paint gives plain pixels for composing.
 */
#include "engine/ui/art/sprite.h"

#include "base/json_binding.h"
#include "base/text.h"
#include "engine/assets/content_index.h"
#include "engine/scene/frame.h"
#include "engine/ui/art/icon_set.h"
#include "engine/ui/art/layered_sprite.h"
#include "engine/ui/art/svg_sprite.h"

namespace engine {
namespace {

constexpr std::string_view IconPrefix = "icon/";
constexpr std::string_view ArtFolder = "ui/art/";

// The key is the full id with its tone, so "panel" and "panel@wood" are separate sprites.
std::map<std::string, Ptr<Sprite>, std::less<>> spritesById;
const ShutdownStep ForgetSprites{[] { spritesById.clear(); }};

Ptr<Sprite> Load(std::string_view id)
{
    const size_t at = id.find('@');
    const std::string name(id.substr(0, at));
    const std::string tone(at == id.npos ? "" : id.substr(at + 1));
    if (name.starts_with(IconPrefix))
        return MakeIcon(name.substr(IconPrefix.size()), tone);

    const std::string path = base::Contains(name, '/') ? name : std::string(ArtFolder) + name;
    // An SVG wins over a PNG of the same name, and only the SVG uses the tone.
    if (const ContentFile* svg = ContentIndex::Find(path + ".svg"))
        return MakeSvgSprite(svg->Bytes(), tone);
    const ContentFile* png = ContentIndex::Find(path + ".png");
    const Ptr<Texture> texture = png ? Texture::Decode(png->Bytes()) : nullptr;
    if (!texture)
        return nullptr;
    texture->Name = name;
    return New<Sprite>(texture);
}

}  // namespace

Ptr<Sprite> Sprite::Named(std::string_view id)
{
    if (const auto known = spritesById.find(id); known != spritesById.end())
        return known->second;
    const Ptr<Sprite> sprite = Load(id);
    // Thrown before anything is stored, so a failed id is looked up again next time.
    if (!sprite)
        throw base::Error(fmt::format("There is no sprite '{}'", id));
    sprite->Name = id;
    return spritesById.emplace(id, sprite).first->second;
}

Ptr<Sprite> Sprite::FromJson(const base::Json& json)
{
    if (json.IsArray())
        return MakeLayeredSprite(json);
    const std::string& id = json.AsString();
    try {
        return Named(id);
    } catch (const base::Error& error) {
        // Adds the place in the JSON to the error. Fail must not return, as no value follows it.
        json.Fail(error.what());
    }
}

Sprite::Sprite(const Ptr<Texture>& texture)
    : Sprite(texture, Rect::FromCorners(Vec2(0), texture->Size()))
{
}

Sprite::Sprite(const Ptr<Texture>& texture, const Rect& pixels)
    : Name(texture->Name)
    , _fullSize(pixels.Size())
    , _fixed{texture, Rect::FromCorners(pixels.Min() / Vec2(texture->Size()), pixels.Max() / Vec2(texture->Size()))}
{
}

Sprite::Sprite(Vec2 fullSize, Painter paint)
    : _fullSize(fullSize)
    , _paint(std::move(paint))
{
}

TextureRegion Sprite::RegionAt(float pixelsPerUnit)
{
    if (!_paint)
        return _fixed;
    // Regions of an earlier generation point into dropped pages, so all are painted anew.
    if (std::exchange(_atlasGeneration, Atlas::Generation()) != Atlas::Generation())
        _renditions.clear();

    // Small art gets pixels to spare, which keeps it crisp between two screen pixels. Large art cannot afford them.
    constexpr float SmallSide = 256;
    constexpr float ShortestSide = 16;
    constexpr float LongestSide = 2560;
    constexpr float GreatestScale = 8;
    const float side = std::max(_fullSize.x, _fullSize.y);
    const float wanted = pixelsPerUnit * (side * pixelsPerUnit <= SmallSide ? 1.1f : 0.7f);
    // Rounding up to a power of two keeps gradual zooming from painting a new rendition at every
    // step. A side of 72 at 1 pixel per unit wants 1.1 and gets 2, so 144 pixels; a side of 300
    // wants 0.7 and gets 1.
    const float doubled = std::min(std::exp2(std::ceil(std::log2(wanted))), GreatestScale);
    const float scale = std::clamp(doubled, ShortestSide / side, LongestSide / side);
    const glm::ivec2 size = glm::max(glm::round(_fullSize * scale), Vec2(1));

    // Width alone is enough as a key, since both sides follow from the same scale.
    TextureRegion& region = _renditions[size.x];
    if (!region.Source)
        region = Atlas::Add(size, [paint = _paint, size] { return paint(size); });
    return region;
}

platform::Bitmap Sprite::Paint(glm::ivec2 size) const
{
    if (_paint)
        return _paint(size);
    // Regions count from the bottom and bitmaps from the top: a part ending at 0.5 of a 256 pixel
    // height starts at row 128.
    const glm::ivec2 corner = glm::round(Vec2(_fixed.Uv.x, 1 - _fixed.Uv.Max().y) * Vec2(_fixed.Source->Size()));
    platform::Bitmap part(static_cast<int>(_fullSize.x), static_cast<int>(_fullSize.y));
    part.Paste(_fixed.Source->Pixels(), -corner.x, -corner.y);
    return part.Resized(size);
}

}  // namespace engine
