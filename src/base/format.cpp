/*
 * Fills numbered fields in a pattern with texts and numbers. The pattern is scanned once; each
 * field picks an argument, turns it into text and pads it. A number with a pattern becomes a
 * string of decimal digits, is rounded there, and is then laid out with its sign, grouping,
 * decimals and surrounding text. Letter patterns and digit patterns both end up as the same
 * layout, so one routine writes them, while hexadecimal takes its own way.
 */
#include "base/format.h"

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace base {
namespace {

/// No sensible pattern asks for more, and one from data must not make us allocate without bound.
constexpr int MaxWidth = 1000;

/// A number as decimal digits, so that rounding sees 2.675 as it reads and not as its binary value.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    /// How many of the digits stand before the point; may be negative or exceed their number.
    int Point = 0;

    static Decimal Of(int64_t value)
    {
        // Dropping the sign from the text, not negating the value, also works for the lowest
        // 64-bit integer, which has no positive counterpart.
        const std::string digits = TrimStart(std::to_string(value), "-");
        return {value < 0, digits, static_cast<int>(digits.size())};
    }

    static Decimal Of(double value, int significantDigits)
    {
        // Scientific notation gives digits and exponent apart: 2.675 at 15 digits is
        // "2.67500000000000e+00", so the digits start with 2675 and the point stands after 1 of
        // them.
        const auto parts = Split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
        return {value < 0, Replace(parts[0], ".", ""), ParseInt(parts[1]).value_or(0) + 1};
    }

    /// Leaves exactly `decimals` digits after the point, and at least one before it.
    void Round(int decimals)
    {
        // The extra leading zero gives a carry somewhere to go. For 2.675 at two decimals the
        // digits become "02675"; the last 5 is dropped and carries, leaving "0268" with the point
        // after two digits, so 2.68. Likewise 9.99 at one decimal goes from "099" to "100", which
        // is 10.0.
        const int padding = std::max(-Point, 0) + 1;
        Digits.insert(0, padding, '0');
        Point += padding;
        Digits.resize(Point + decimals + 1, '0');
        bool carry = Digits.back() >= '5';
        Digits.pop_back();
        for (auto digit = Digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        // Decided after rounding, so -0.004 at two decimals reads "0.00" without a minus sign.
        Negative = Negative && Digits.find_first_not_of('0') != Digits.npos;
    }
};

/// What a numeric pattern asks for.
struct NumberLayout {
    std::string_view Prefix;
    std::string_view Suffix;
    int MinWholeDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
};

int CountOf(std::string_view text, char character)
{
    return static_cast<int>(std::count(text.begin(), text.end(), character));
}

std::optional<NumberLayout> LetterLayout(std::string_view pattern)
{
    const auto count = ParseInt(pattern.substr(1));
    // A bare letter is allowed and takes the defaults below. Anything else that is not a count
    // within range is no letter pattern, and the caller goes on to `DigitLayout`.
    if (pattern.size() > 1 && (!count || *count < 0 || *count > MaxWidth))
        return std::nullopt;
    const int decimals = count.value_or(2);
    switch (ToUpper(pattern)[0]) {
    case 'D':
    case 'X':
        return NumberLayout{"", "", std::max(count.value_or(1), 1), 0, 0, false};
    case 'F':
        return NumberLayout{"", "", 1, decimals, decimals, false};
    case 'N':
        return NumberLayout{"", "", 1, decimals, decimals, true};
    default:
        return std::nullopt;
    }
}

NumberLayout DigitLayout(std::string_view pattern)
{
    // What stands before the first and after the last digit sign is kept as literal text. "#,0.0#"
    // gives at least one whole digit, one to two decimals and grouping. The layout holds views
    // into `pattern`, which must outlive it.
    const size_t first = pattern.find_first_of("0#.");
    if (first == pattern.npos)
        throw Error(fmt::format("\"{}\" is not a number pattern", pattern));
    const size_t end = pattern.find_last_of("0#.") + 1;
    const std::string_view digits = pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(whole.size());
    return {pattern.substr(0, first), pattern.substr(end), CountOf(whole, '0'), CountOf(fraction, '0'),
        CountOf(fraction, '0') + CountOf(fraction, '#'), Contains(whole, ',')};
}

std::string PadStart(std::string text, int size, char padding)
{
    // Counts characters with `utf8::Length`, not bytes; a text already long enough is left as it
    // is.
    return text.insert(0, std::max(size - utf8::Length(text), 0), padding);
}

std::string Lay(Decimal number, const NumberLayout& layout)
{
    // A percentage moves the point before rounding, so that rounding hits the digits shown: 0.256
    // in "0%" becomes 25.6 and then "26%".
    if (Contains(layout.Suffix, '%'))
        number.Point += 2;
    number.Round(layout.MaxDecimals);

    // Strips the zeros that `Round` put in front, then restores as many as the pattern demands.
    // With none demanded, 0.5 in "#.0" reads ".5".
    std::string whole = PadStart(TrimStart(number.Digits.substr(0, number.Point), "0"), layout.MinWholeDigits, '0');
    // Works from the right so that earlier insertions do not shift later ones: 1234567 gets commas
    // at 4 and then at 1, giving "1,234,567". Stopping at 0 avoids a leading comma.
    for (int at = static_cast<int>(whole.size()) - 3; layout.Grouped && at > 0; at -= 3)
        whole.insert(at, ",");
    // Optional decimals vanish when they are zero, required ones come back: in "0.0#", 1.5 reads
    // "1.5" and 1 reads "1.0".
    std::string fraction = TrimEnd(number.Digits.substr(number.Point), "0");
    fraction.resize(std::max<size_t>(fraction.size(), layout.MinDecimals), '0');
    return fmt::format("{}{}{}{}{}{}", number.Negative ? "-" : "", layout.Prefix, whole, fraction.empty() ? "" : ".",
        fraction, layout.Suffix);
}

/// `field` is what stands between the braces: "index,width:pattern".
std::optional<std::string> FillField(std::string_view field, std::span<const FormatArgument> arguments)
{
    const size_t colon = field.find(':');
    const std::string_view head = field.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    // Nothing is returned for a bad index or width, and `FormatList` turns that into an error
    // naming the whole pattern.
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth)
        return std::nullopt;

    std::string text = arguments[*index].ToText(colon == field.npos ? "" : field.substr(colon + 1));
    // A negative width pads on the right: 42 in "{0,-5}" is followed by three spaces, in "{0,5}"
    // preceded by them.
    if (*width < 0)
        return text.append(std::max(-*width - utf8::Length(text), 0), ' ');
    return *width > 0 ? PadStart(text, *width, ' ') : text;
}

}  // namespace

std::string FormatArgument::ToText(std::string_view pattern) const
{
    if (_kind == Kind::Text)
        return std::string(_text);
    const bool isInteger = _kind == Kind::Integer;
    // Infinity and NaN have no digits to lay out, so they ignore the pattern. Integers leave
    // `_real` at 0 and pass the test.
    if (pattern.empty() || !std::isfinite(_real)) {
        if (isInteger)
            return base::ToText(_integer);
        return _kind == Kind::Float ? base::ToText(static_cast<float>(_real)) : base::ToText(_real);
    }

    const auto layout = LetterLayout(pattern);
    if (layout && (pattern[0] == 'x' || pattern[0] == 'X')) {
        // A negative number keeps a minus sign and is not shown as its two's complement: -255 in
        // "X2" is "-FF".
        const std::string hex = fmt::format("{:0{}x}", isInteger ? _integer : ToInt64(_real), layout->MinWholeDigits);
        return pattern[0] == 'X' ? ToUpper(hex) : hex;
    }
    // A widened float shows digits it never had, as 0.1f becomes 0.10000000149; cutting at 7
    // digits hides them before rounding.
    const Decimal number = isInteger ? Decimal::Of(_integer) : Decimal::Of(_real, _kind == Kind::Float ? 7 : 15);
    return Lay(number, layout ? *layout : DigitLayout(pattern));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        const bool isBrace = character == '{' || character == '}';
        // A doubled brace yields one and skips its twin, so "{{0}}" comes out as "{0}" and is not
        // a field.
        if (!isBrace || pattern.substr(at + 1).starts_with(character)) {
            result += character;
            at += isBrace ? 1 : 0;
            continue;
        }
        const size_t close = pattern.find('}', at);
        const bool isField = character == '{' && close != pattern.npos;
        const auto text = isField ? FillField(pattern.substr(at + 1, close - at - 1), arguments) : std::nullopt;
        if (!text)
            throw Error(fmt::format("\"{}\" cannot be filled in with {} arguments", pattern, arguments.size()));
        result += *text;
        at = close;
    }
    return result;
}

}  // namespace base
