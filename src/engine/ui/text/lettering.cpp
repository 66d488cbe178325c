/*
 * Turns laid-out glyphs into quads, back to front: shadows, outlines, then letters and inline
 * sprites. A glyph's picture goes into the atlas as distances from its edge and is cached by face
 * and glyph index, to be painted again when the atlas generation changes. Silhouette puts such a
 * cell at the pen for shadow, outline and letter alike, and the quad's Edge says at which stored
 * value the shape ends. Cells and style lengths are in ems and are multiplied by the layout's
 * size.
 */
#include "engine/ui/text/lettering.h"

#include "engine/ui/art/sprite_sheet.h"
#include "engine/ui/theme.h"

#include <map>

namespace engine {
namespace {

constexpr int PixelsPerEm = 56;
/// How many pixels the distances reach from a glyph's edge, which bounds outlines at a sixth of an em.
constexpr int Reach = 10;
// How much the stored value changes over one em: the range from 0 to 1 covers 20 pixels, so 56 /
// 20 = 2.8.
constexpr float ValuesPerEm = PixelsPerEm / (2.0f * Reach);
constexpr float ShadowSoftness = 0.03f;

/// A glyph in the atlas. Its box is in ems from the pen, and empty for a blank.
struct GlyphCell {
    TextureRegion region;
    Rect box;
    int atlasGeneration = -1;
};

// Stores the distance in alpha, with the edge at one half: distance 0 gives 128, 5 pixels inside
// gives 191, and 10 or more gives 255.
platform::Bitmap PaintDistances(const Coverage& coverage)
{
    const DistanceField field = MeasureDistances(coverage, Reach);
    platform::Bitmap bitmap(field.width, field.height);
    std::ranges::transform(field.values, bitmap.Data(), [](float distance) {
        return platform::Pixel{
            255, 255, 255, static_cast<uint8_t>(Clamp01(0.5f + distance / (2 * Reach)) * 255 + 0.5f)};
    });
    return bitmap;
}

const GlyphCell& CellOf(const ShapedGlyph& glyph)
{
    static std::map<std::pair<const Typeface*, uint32_t>, GlyphCell> cells;
    GlyphCell& cell = cells[{glyph.face, glyph.index}];
    // The exchange marks the cell as current and compares the generation it had before. A blank
    // glyph is marked too, so it is rendered only once per generation.
    if (std::exchange(cell.atlasGeneration, Atlas::Generation()) == Atlas::Generation())
        return cell;

    const GlyphPicture picture = glyph.face->Render(glyph.index, PixelsPerEm);
    if (picture.coverage.values.empty())
        return cell;
    const glm::ivec2 size(picture.coverage.width + 2 * Reach, picture.coverage.height + 2 * Reach);
    // From the picture's top left corner to the bottom left one of the padded cell. A picture of
    // 30 by 40 with its corner at (2, 40) gets a cell of 50 by 60 from (-8, -10) to (42, 50).
    const Vec2 corner = picture.corner + Vec2(-Reach, Reach - size.y);
    cell.region = Atlas::Add(size, [coverage = picture.coverage] { return PaintDistances(coverage); });
    cell.box = Rect::FromCorners(corner / float{PixelsPerEm}, (corner + Vec2(size)) / float{PixelsPerEm});
    return cell;
}

}  // namespace

Lettering::Lettering(const RichText& text, const TextLayout& layout, const TextStyle& style, int visibleCharacters)
    : _text(text)
    , _style(style)
    , _glyphs(layout.glyphs.begin(),
          std::ranges::find_if(layout.glyphs,
              [&](const PlacedGlyph& placed) {
                  // Stops at the first glyph past the count, while the layout itself stays whole,
                  // so nothing moves. The comparison respects signs, so a negative count hides
                  // everything.
                  return std::cmp_greater_equal(placed.glyph.character, visibleCharacters);
              }))
    , _size(layout.size)
{
}

void Lettering::AddTo(std::vector<Quad>& quads, float pixelsPerUnit) const
{
    // All the outlines come first, so that none covers the letter before it.
    if (_style.Shadow > 0)
        AddSilhouettes(quads, _style.ShadowColor, _style.Shadow, ShadowSoftness);
    if (_style.Outline > 0)
        AddSilhouettes(quads, _style.OutlineColor, 0, 0);
    for (const PlacedGlyph& placed : _glyphs) {
        if (placed.glyph.face)
            AddFace(quads, placed);
        else
            AddSprite(quads, placed, pixelsPerUnit);
    }
}

std::optional<Quad> Lettering::Silhouette(const PlacedGlyph& placed, Color color, float growth, float drop) const
{
    if (!placed.glyph.face)
        return std::nullopt;
    const GlyphCell& cell = CellOf(placed.glyph);
    if (cell.box.IsEmpty())
        return std::nullopt;
    // The y axis points up, so a drop is subtracted.
    const Vec2 origin = placed.pen + (placed.glyph.offset - Vec2(0, drop)) * _size;
    Quad quad
        = Quad::Of(Rect::FromCorners(origin + cell.box.Min() * _size, origin + cell.box.Max() * _size), cell.region);
    quad.TopColor = quad.BottomColor = color;
    quad.TakesColor = false;
    // A lower threshold takes in more of the distance field. Growing by 0.1 em gives 0.5 - 0.28 =
    // 0.22.
    quad.Edge = 0.5f - growth * ValuesPerEm;
    return quad;
}

void Lettering::AddSilhouettes(std::vector<Quad>& quads, Color color, float drop, float softness) const
{
    for (const PlacedGlyph& placed : _glyphs) {
        // The shadow is grown by the outline's width as well, so it matches the outlined letter.
        if (std::optional<Quad> quad = Silhouette(placed, color, _style.Outline, drop)) {
            quad->Softness = softness * ValuesPerEm;
            quads.push_back(*quad);
        }
    }
}

void Lettering::AddFace(std::vector<Quad>& quads, const PlacedGlyph& placed) const
{
    const TextSpan& span = _text.SpanAt(placed.glyph.character);
    // A colour tag wins over the font tag's material; with neither, the letter is white and takes
    // the label's colour.
    const std::optional<Color> tagged = span.color ? span.color : Theme::Get().FindMaterial(span.material);
    const Color color = tagged.value_or(Color::White);
    std::optional<Quad> quad = Silhouette(placed, color, 0, 0);
    if (!quad)
        return;
    // Shades by height above the baseline rather than within the quad, so tall and short letters
    // share one gradient: Foot at the baseline, white at twice the middle height. It is unclamped
    // because cells reach beyond both ends.
    const auto shadeAt = [&](Vec2 corner) {
        const float height = (corner.y - placed.pen.y) / (2 * ShapedText::MiddleHeight * _size);
        return color * LerpUnclamped(_style.Foot, Color::White, height);
    };
    quad->BottomColor = shadeAt(quad->Corners[0]);
    quad->TopColor = shadeAt(quad->Corners[1]);
    quad->TakesColor = !tagged;
    quads.push_back(*quad);
}

void Lettering::AddSprite(std::vector<Quad>& quads, const PlacedGlyph& placed, float pixelsPerUnit) const
{
    const TextSpan& span = _text.SpanAt(placed.glyph.character);
    const Ptr<SpriteSheet> sheet = span.spriteSheet.empty() ? nullptr : SpriteSheet::Find(span.spriteSheet);
    const Ptr<Sprite> sprite = sheet ? sheet->At(span.spriteIndex) : nullptr;
    if (!sprite)
        return;
    // The sprite's longer side fills SpriteSize ems, which is also the advance that shaping gave
    // it.
    const float scale = ShapedText::SpriteSize * _size / std::max(sprite->Size().x, sprite->Size().y);
    const Vec2 center = placed.pen + Vec2(ShapedText::SpriteSize / 2, ShapedText::MiddleHeight) * _size;
    const Vec2 half = sprite->FullSize() * scale / 2.0f;
    // The region is chosen by screen pixels per sprite unit: 2 pixels per unit at a scale of 0.5
    // asks for 1.
    quads.push_back(Quad::Of(Rect::FromCorners(center - half, center + half), sprite->RegionAt(pixelsPerUnit * scale)));
    quads.back().TakesColor = false;
}

}  // namespace engine
