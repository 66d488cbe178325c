/*
 * Turns a colour into six hexadecimal digits and back. Reading takes the pairs at offsets 0, 2 and
 * 4, and one bad pair fails the whole colour.
 */
#include "core/color_util.h"

#include "base/error.h"
#include "base/text.h"

#include <fmt/core.h>

#include <charconv>

namespace QEL::Stavik::UI::ColorUtil {
namespace {

constexpr size_t DigitCount = 6;

uint8_t ByteAt(std::string_view hex, size_t start)
{
    const std::string digits = hex.size() >= DigitCount ? base::Trim(hex.substr(start, 2)) : "";
    const char* last = digits.data() + digits.size();
    uint8_t byte = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, byte, 16);
    // An empty pair, as from a text under six characters, is a parse error. "1G" is not: parsing
    // stops after the 1, so only the end test rejects it.
    if (error != std::errc() || end != last)
        throw base::Error(fmt::format("\"{}\" is not a hexadecimal colour", hex));
    return byte;
}

}  // namespace

std::string ColorToHex(Color color)
{
    return base::ToUpper(color.ToHex().substr(1, DigitCount));
}

Color HexToColor(std::string_view hex)
{
    return Color::FromBytes(ByteAt(hex, 0), ByteAt(hex, 2), ByteAt(hex, 4));
}

}  // namespace QEL::Stavik::UI::ColorUtil
