/*
 * Converts between numbers and text, rounds to integers, and interpolates values and angles.
 * Conversions to integers saturate instead of overflowing, and parsing accepts a whole text or
 * nothing. The angle functions work in degrees and build on `Repeat`, which wraps a value into a
 * range.
 */
#include "base/numbers.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace base {
namespace {

template<class T>
T Saturate(double value)
{
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value))
        return 0;
    // The largest `int64_t` rounds up to 2^63 as a double, which no longer fits. Hence the
    // comparison includes equality, and the cast below sees only values in range.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(value);
}

template<class T>
std::optional<T> ParseNumber(std::string_view text)
{
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == text.npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);

    // The library would take "inf" and "nan", and would not take a plus sign.
    const size_t digitsAt = text[0] == '+' || text[0] == '-' ? 1 : 0;
    // The first digit or point must follow directly after the optional sign: "-.5" passes, while
    // "+-5" and "inf" do not.
    if (text.find_first_of("0123456789.") != digitsAt)
        return std::nullopt;
    if (text[0] == '+')
        text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Rejects numbers out of range and trailing characters, as in "12abc".
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::string GeneralForm(double value, int digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // The test for zero also turns -0 into "0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

}  // namespace

int ToInt(double value)
{
    return Saturate<int>(value);
}
int64_t ToInt64(double value)
{
    return Saturate<int64_t>(value);
}

float RoundHalfEven(float value)
{
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}
double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}
int RoundToInt(double value)
{
    return ToInt(RoundHalfEven(value));
}
int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}
int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The lower bound keeps the strict comparison true for two zeros, whose relative tolerance is
    // 0.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep)
{
    // Returns the target itself once it is within reach, so a step cannot overshoot it.
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length)
{
    // `floor` makes negative values wrap upwards: -30 with length 360 gives 330. The clamp catches
    // rounding errors at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length)
{
    // With length 3, the value 5 has passed the top by 2 and gives 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // Picks the shorter way round: from 10 to 350 is -20, not 340.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text)
{
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::string ToText(float value)
{
    // Seven digits hide the noise of the binary form, so 0.1f gives "0.1".
    return GeneralForm(value, 7);
}
std::string ToText(double value)
{
    return GeneralForm(value, 15);
}

}  // namespace base
