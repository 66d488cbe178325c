/*
 * Turns a sprite, or a plain rectangle, into the quads that show it. `Build` picks one of three
 * ways: up to nine cells for a sliced sprite, a single quad, or a fan of triangles for a round
 * fill. A straight fill shortens the target rectangle first; a sliced sprite is then laid out anew
 * in what is left, while any other has its texture region cropped to match.
 */
#include "engine/ui/image.h"

#include "base/type.h"

namespace engine {
namespace {

/// The part of a region that lies in `part` when the whole of it is spread over `whole`.
TextureRegion Crop(const TextureRegion& region, const Rect& whole, const Rect& part)
{
    // Works in shares of `whole`, which must have a size: the part from 50 to 100 of a width of
    // 200 takes the second quarter of the region's width.
    const auto uvAt
        = [&](Vec2 point) { return region.Uv.Min() + (point - whole.Min()) / whole.Size() * region.Uv.Size(); };
    return {region.Source, Rect::FromCorners(uvAt(part.Min()), uvAt(part.Max()))};
}

/// Fans out from the centre in eighths of a turn, which end on the corners and in the middle of the sides.
void AddSweep(std::vector<Quad>& quads, const Rect& area, const TextureRegion& region, float turns, float direction)
{
    constexpr float Eighth = 0.125f;
    const auto rimAt = [&](float turn) {
        const Vec2 ray(std::sin(turn * 2 * Pi) * direction, std::cos(turn * 2 * Pi));
        // Scales the ray until its longer component is a half, which puts it on the rim of a unit
        // square around the centre. An eighth of a turn clockwise gives the corner (0.5, 0.5).
        return ray / std::max(std::abs(ray.x), std::abs(ray.y)) / 2.0f;
    };
    for (float from = 0; from < turns; from += Eighth) {
        // The centre is both first and last corner, so each quad is really a triangle. For 0.3
        // turns there are three, the last running only from 0.25 to 0.3.
        const std::array<Vec2, 4> offsets{Vec2(0), rimAt(from), rimAt(std::min(from + Eighth, turns)), Vec2(0)};
        Quad& quad = quads.emplace_back(Quad{.Source = region.Source});
        for (size_t i = 0; i < offsets.size(); ++i) {
            quad.Corners[i] = area.Center() + offsets[i] * area.Size();
            quad.Uvs[i] = region.Uv.Center() + offsets[i] * region.Uv.Size();
        }
    }
}

std::array<Vec2, 4> SliceLines(const Rect& area, const Insets& borders)
{
    return {area.Min(), area.Min() + borders.Least(), area.Max() - borders.Most(), area.Max()};
}

}  // namespace

void Image::Describe(base::Type<Image>& type)
{
    type.Base<Graphic>()
        .Property("Sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("Fit", &Image::Fit, &Image::SetFit)
        .Property("SliceScale", &Image::SliceScale, &Image::SetSliceScale)
        .Property("FillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("FillFrom", &Image::FillFrom, &Image::SetFillFrom);
}

void Image::SetSprite(const Ptr<Sprite>& sprite)
{
    // Null leaves a fresh image plain, but after a first sprite this stays false for good. It only
    // flips together with `_sprite`, so the call below also covers its effect on the quads.
    _isPlain = _isPlain && !sprite;
    SetForDrawing(_sprite, sprite);
}

void Image::SetTexture(const Ptr<Texture>& texture)
{
    SetSprite(texture ? New<Sprite>(texture) : nullptr);
}

void Image::Build(std::vector<Quad>& quads, float pixelsPerUnit)
{
    if (Area().IsEmpty() || _fillAmount == 0)
        return;
    if (_isPlain)
        return BuildWhole(quads, Area(), Atlas::White());
    if (!_sprite)
        return;
    // Relies on the order of `ImageFit`: `Natural` and `Stretch` come first. With the other fits,
    // or a round fill under way, a sliced sprite is drawn as one picture.
    if (_sprite->IsSliced() && !FillsRound() && _fit <= ImageFit::Stretch)
        return BuildSliced(quads, pixelsPerUnit);

    const Rect fitted = FittedArea();
    const Vec2 scale = fitted.Size() / _sprite->Size();
    const Insets& bleed = _sprite->Bleed;
    // The sprite's size leaves out its bleed, so the picture is drawn past the fitted rectangle by
    // the bleed at the same scale.
    const Rect drawn = Rect::FromCorners(fitted.Min() - bleed.Least() * scale, fitted.Max() + bleed.Most() * scale);
    const TextureRegion region = _sprite->RegionAt(pixelsPerUnit * std::min(scale.x, scale.y));
    if (_fit == ImageFit::Cover)
        BuildWhole(quads, Area(), Crop(region, drawn, Area()));
    else
        BuildWhole(quads, drawn, region);
}

void Image::BuildSliced(std::vector<Quad>& quads, float pixelsPerUnit) const
{
    const Rect area = FilledPart(Area());
    // The bleed falls outside the area, so only the rest of the borders needs room in it. The
    // minimum of 1 keeps the divisions below off zero.
    const Vec2 borders = glm::max(_sprite->Slice.Total() - _sprite->Bleed.Total(), Vec2(1));
    const Vec2 room = Area().Size() / borders;
    // Measured against the whole area and not the filled part, so that emptying a bar does not
    // thin its borders. Borders of 40 in a width of 20 bring the scale down to 0.5.
    const float scale = std::min({_sliceScale, room.x, room.y});
    // The ends of a nearly empty bar are squeezed, so that it keeps its thickness.
    const Vec2 squeeze = glm::min(area.Size() / (borders * scale), Vec2(1)) * scale;
    const auto scaled = [&](const Insets& insets) {
        return Insets{
            insets.left * squeeze.x, insets.top * squeeze.y, insets.right * squeeze.x, insets.bottom * squeeze.y};
    };

    const TextureRegion region = _sprite->RegionAt(pixelsPerUnit * scale);
    const Rect picture = Rect::FromCorners(Vec2(0), _sprite->FullSize());
    const std::array<Vec2, 4> from = SliceLines(picture, _sprite->Slice);
    const std::array<Vec2, 4> to = SliceLines(scaled(_sprite->Bleed).Grow(area), scaled(_sprite->Slice));
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            // The middle cells vanish where the borders meet, as in a nearly empty bar.
            if (!cell(to).IsEmpty())
                quads.push_back(Quad::Of(cell(to), Crop(region, picture, cell(from))));
        }
    }
}

void Image::BuildWhole(std::vector<Quad>& quads, const Rect& area, const TextureRegion& region) const
{
    if (FillsRound())
        return AddSweep(quads, area, region, _fillAmount, _fillFrom == engine::FillFrom::Clockwise ? 1 : -1);
    const Rect part = FilledPart(area);
    quads.push_back(Quad::Of(part, Crop(region, area, part)));
}

Rect Image::FilledPart(const Rect& area) const
{
    using enum engine::FillFrom;
    // The unfilled length comes off the side opposite the start: a quarter filled from the left,
    // 200 wide, loses 150 on the right. A full round image loses nothing here.
    const Vec2 empty = area.Size() * (1 - _fillAmount);
    const Insets cut{_fillFrom == Right ? empty.x : 0, _fillFrom == Bottom ? empty.y : 0,
        _fillFrom == Left ? empty.x : 0, _fillFrom == Top ? empty.y : 0};
    return cut.Shrink(area);
}

Rect Image::FittedArea() const
{
    const Rect area = Area();
    if (_fit == ImageFit::Stretch || (_fit == ImageFit::Natural && _sprite->Stretches))
        return area;
    // For a square sprite of 10 in an area of 100 by 50 the ratios are 10 and 5: `Cover` takes 100
    // by 100 and overhangs, the others 50 by 50.
    const Vec2 ratio = area.Size() / _sprite->Size();
    const Vec2 size
        = _sprite->Size() * (_fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    return Rect::FromCorners(area.Center() - size / 2.0f, area.Center() + size / 2.0f);
}

}  // namespace engine
