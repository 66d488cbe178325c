/*
 * Makes a sprite from SVG text. The colour names are replaced once, up front, so an unknown one
 * fails on loading and the painter holds finished text. Slice, bleed and stretch come from data
 * attributes, found by plain text search instead of parsing.
 */
#include "engine/ui/art/svg_sprite.h"

#include "base/json.h"
#include "base/text.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

using base::Json;

/// Empty when the document has none.
std::string_view DataAttribute(std::string_view svg, std::string_view name)
{
    const std::string opening = fmt::format("data-{}=\"", name);
    const size_t found = svg.find(opening);
    if (found == svg.npos)
        return {};
    // The result is a view into the document and lives no longer than its text.
    svg.remove_prefix(found + opening.size());
    return svg.substr(0, svg.find('"'));
}

Insets ReadInsets(std::string_view numbers)
{
    const Json sides = Json::ArrayOf(base::Split(numbers, ' ', base::EmptyParts::Skip));
    return sides.Size() == 0 ? Insets() : Insets::FromJson(sides.Size() == 1 ? sides.Items().front() : sides);
}

std::string FillInColors(std::string_view svg, std::string_view tone)
{
    constexpr std::string_view OwnTone = "tone";
    std::string filled;
    for (size_t sign = svg.find('$'); sign != svg.npos; sign = svg.find('$')) {
        // A name reaches to the closing quote, so it must be the last thing in its attribute. With
        // the tone "wood", "$tone.light" looks up "wood.light".
        const size_t end = std::min(svg.find('"', sign), svg.size());
        std::string name(svg.substr(sign + 1, end - sign - 1));
        if (name.starts_with(OwnTone))
            name.replace(0, OwnTone.size(), tone);
        const std::optional<Color> color = Theme::FindColor(name);
        if (!color)
            throw base::Error("There is no colour '" + name + "'");
        filled.append(svg.substr(0, sign)).append(color->ToHex());
        // The quote stays in the rest and is copied with the next piece.
        svg.remove_prefix(end);
    }
    return filled.append(svg);
}

}  // namespace

Ptr<Sprite> MakeSvgSprite(std::string_view svg, std::string_view tone)
{
    const std::optional<Vec2> size = platform::Bitmap::SvgSize(svg);
    if (!size)
        throw base::Error("The picture is no SVG document with a size");
    const std::string filled = FillInColors(svg, tone.empty() ? DataAttribute(svg, "tone") : tone);
    const Ptr<Sprite> sprite = New<Sprite>(*size, [filled](glm::ivec2 pixels) {
        // Text that cannot be painted gives an empty picture of the right size instead of an
        // error.
        return platform::Bitmap::FromSvg(filled, pixels).value_or(platform::Bitmap(pixels.x, pixels.y));
    });
    sprite->Slice = ReadInsets(DataAttribute(svg, "slice"));
    sprite->Bleed = ReadInsets(DataAttribute(svg, "bleed"));
    // Needs Slice to be set already; a sliced sprite stretches whatever the attribute says.
    sprite->Stretches = sprite->IsSliced() || DataAttribute(svg, "stretch") == "true";
    return sprite;
}

}  // namespace engine
