/*
 * Converts colours to and from hexadecimal text and JSON, and blends them. `FromJson` hands text
 * to `FromHex` or to the lookup set by `SetNameLookup`.
 */
#include "engine/scene/color.h"

#include "base/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

// While this is null, `FromJson` reads all text as hexadecimal. Once it is set, only text with a
// leading '#' is read so.
std::optional<Color> (*findByName)(std::string_view) = nullptr;

long ToByte(float channel)
{
    return std::lround(Clamp01(channel) * 255);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    // Up to four characters mean one digit a channel. Five then count as two-digit text and fail
    // the length check below.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits)
        return std::nullopt;

    // Alpha stays at 255 when the text has only three channels.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    for (size_t channel = 0; channel * digits < text.size(); ++channel) {
        const char* first = text.data() + channel * digits;
        // Comparing the end pointer rejects a pair such as "1G", of which only the first digit is
        // read.
        if (std::from_chars(first, first + digits, bytes[channel], 16).ptr != first + digits)
            return std::nullopt;
        // Doubles the digit: A is 10, and 10 * 17 = 170, which is AA.
        if (digits == 1)
            bytes[channel] *= 0x11;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::FromJson(const base::Json& json)
{
    if (json.IsArray() && (json.Size() == 3 || json.Size() == 4)) {
        const base::Json::ItemList& parts = json.Items();
        return {parts[0].AsFloat(), parts[1].AsFloat(), parts[2].AsFloat(), parts.size() == 4 ? parts[3].AsFloat() : 1};
    }
    if (!json.IsString())
        json.Fail("a colour is \"#RRGGBB\" (in quotes), [r, g, b, a] or a name");

    const std::string& text = json.AsString();
    const auto find = text.starts_with('#') || !findByName ? FromHex : findByName;
    if (const std::optional<Color> color = find(text))
        return *color;
    json.Fail("there is no colour " + text);
}

void Color::SetNameLookup(std::optional<Color> (*find)(std::string_view name))
{
    findByName = find;
}

base::Json Color::ToJson() const
{
    return base::Json::Array({r, g, b, a});
}

std::string Color::ToHex() const
{
    const std::string opaque = fmt::format("#{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
    // Opacity is judged after rounding, so an alpha of 0.999 counts as 255 and is left out.
    return ToByte(a) == 255 ? opaque : fmt::format("{}{:02X}", opaque, ToByte(a));
}

Color Lerp(Color from, Color to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Color LerpUnclamped(Color from, Color to, float t)
{
    return from + (to - from) * t;
}

}  // namespace engine
