/*
 * Makes sprites from the drawings of an icon set. MakeIcon looks up the drawing and the tone at
 * once, but leaves the painting to a function that the sprite calls with a pixel size. That
 * function rasterises the SVG, keeps only its alpha as coverage, and colours it flat or embossed
 * from a distance field.
 */
#include "engine/ui/art/icon_set.h"

#include "base/json.h"
#include "base/json_view.h"
#include "engine/render/texture.h"
#include "engine/ui/art/coverage.h"
#include "engine/ui/theme.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

using platform::Bitmap;
using platform::Pixel;

constexpr std::string_view DefaultTone = "cream";
/// The set draws on 512 units; an icon is an eighth of that, with a rim for its outline and shadow.
constexpr float Side = 64;
constexpr float Rim = 4;
// 576 is 512 plus 32 on either side, and 32 is Rim times eight. The margin here and the sprite's
// bleed must therefore change together.
constexpr std::string_view Document
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="576" height="576" viewBox="-32 -32 576 576">{}</svg>)";

// In shares of the picture's side.
constexpr float OutlineWidth = 0.03f;
constexpr float BevelWidth = 0.022f;
constexpr float ShadowDrop = 0.022f;

std::optional<std::string> FindDrawing(std::string_view name)
{
    // Read and parsed once, at the first call. The map below holds views, so the document must be
    // static as well and come first.
    static const base::JsonDocument set(platform::ReadFile(ZANTH_ICONS_FILE), "the icon set");
    static const auto byName = [] {
        std::unordered_map<std::string_view, base::JsonView> icons;
        for (const auto& [key, icon] : set.Root().Find("icons").value().Members())
            icons.emplace(key, icon);
        return icons;
    }();
    const auto found = byName.find(name);
    if (found == byName.end())
        return std::nullopt;
    return fmt::format(Document, found->second.Find("body").value().AsString());
}

Coverage Trace(const std::string& svg, glm::ivec2 size)
{
    const Bitmap drawn = Bitmap::FromSvg(svg, size).value();
    Coverage coverage(size.x, size.y);
    std::transform(drawn.Data(), drawn.Data() + coverage.values.size(), coverage.values.begin(),
        [](Pixel pixel) { return pixel.A; });
    return coverage;
}

Bitmap PaintFlat(const Coverage& shape)
{
    Bitmap bitmap(shape.width, shape.height);
    std::ranges::transform(shape.values, bitmap.Data(), [](uint8_t covered) { return Pixel{255, 255, 255, covered}; });
    return bitmap;
}

/// Lit from above: the face darkens towards the foot, upper edges catch the light and lower ones lie in shade.
Bitmap PaintEmbossed(const Coverage& shape, const Tone& tone)
{
    const float side = static_cast<float>(shape.height);
    // A picture 72 pixels high gets an outline of 2.16, a bevel of 1.58 and a shadow 2 rows down.
    // The lower limit keeps both edges visible on small icons.
    const float outline = std::max(side * OutlineWidth, 1.0f);
    const float bevel = std::max(side * BevelWidth, 1.0f);
    const int drop = static_cast<int>(std::lround(side * ShadowDrop));
    const DistanceField field = MeasureDistances(shape, 0);
    // Only y is clamped, because the shadow and the slope look at other rows but never at other
    // columns.
    const auto depthAt = [&](int x, int y) { return field.At(x, std::clamp(y, 0, field.height - 1)); };

    Bitmap bitmap(shape.width, shape.height);
    for (int y = 0; y < shape.height; ++y) {
        // Runs from 0 at the top through 1 at half height, where the face has the base colour, to
        // almost 2 at the foot.
        const float down = static_cast<float>(y) / side * 2;
        const Color face = down < 1 ? Lerp(tone.Light, tone.Base, down) : Lerp(tone.Base, tone.Dark, (down - 1) * 0.8f);
        for (int x = 0; x < shape.width; ++x) {
            // The larger depth joins the shape with its copy shifted down. With an outline of
            // 2.16, alpha is one half at a depth of -2.16 and fades out half a pixel further.
            const float alpha = Clamp01(std::max(depthAt(x, y), depthAt(x, y - drop)) + outline + 0.5f);
            Color color = tone.Deep;
            if (const uint8_t covered = shape.At(x, y)) {
                // Depths are capped at the bevel, so the slope vanishes further in and the face
                // stays even. With a bevel of 1.58 and depths of 1 above and 3 below, the slope is
                // 0.29, which mixes in 17% white.
                const float slope = (std::min(depthAt(x, y + 1), bevel) - std::min(depthAt(x, y - 1), bevel)) / 2;
                const Color lit = Lerp(face, slope > 0 ? Color::White : tone.Dark, std::abs(slope) * 0.6f);
                color = Lerp(color, lit, static_cast<float>(covered) / 255);
            }
            if (alpha > 0)
                bitmap.At(x, y) = ToPixel(color.WithAlpha(alpha));
        }
    }
    return bitmap;
}

}  // namespace

Ptr<Sprite> MakeIcon(std::string_view name, std::string_view toneName)
{
    const std::optional<std::string> svg = FindDrawing(name);
    if (!svg)
        return {};
    // A missing icon has returned before this, so its tone is never checked. "flat" counts only if
    // the theme has no tone of that name.
    const std::optional<Tone> tone = Theme::FindTone(toneName.empty() ? DefaultTone : toneName);
    if (!tone && toneName != "flat")
        throw base::Error(fmt::format("There is no colour '{}'", toneName));

    const Ptr<Sprite> sprite = New<Sprite>(Vec2(Side + 2 * Rim), [svg = *svg, tone](glm::ivec2 size) {
        return tone ? PaintEmbossed(Trace(svg, size), *tone) : PaintFlat(Trace(svg, size));
    });
    sprite->Bleed = {Rim, Rim, Rim, Rim};
    return sprite;
}

}  // namespace engine
