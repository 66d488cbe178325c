#include "battle/rules/battle_numbers.h"

#include "client/data/tables/constant_data.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace GameplayUtility {
namespace {

// Only additions, products and quotients of doubles, each rounded as every processor rounds them, and exact changes of
// exponent: no library function, whose last bits differ from one C library to the next.

/// Splits a positive, finite, normal x into m * 2^e with m in [sqrt(1/2), sqrt(2)).
double Split(double x, int& e)
{
    uint64_t bits = std::bit_cast<uint64_t>(x);
    e = static_cast<int>(bits >> 52) - 1023;
    bits = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1023} << 52);
    double m = std::bit_cast<double>(bits);
    if (m > 1.4142135623730951) {
        m /= 2;
        ++e;
    }
    return m;
}

/// 2^e as a double, for e within the normal range.
double TwoTo(int e)
{
    return std::bit_cast<double>(static_cast<uint64_t>(e + 1023) << 52);
}

// ln 2 in two parts: the first has few enough bits that its product with any exponent here is exact.
constexpr double Ln2High = 0.693147180369123816490;  // 0x3FE62E42FEE00000
constexpr double Ln2Low = 1.90821492927058770002e-10;

/// The natural logarithm of a positive, finite, normal x, to a few units in the last place.
double NaturalLog(double x)
{
    int e = 0;
    const double m = Split(x, e);
    // ln m = 2 atanh s, with |s| < 0.172; twelve terms leave less than 2^-64.
    const double s = (m - 1) / (m + 1);
    const double s2 = s * s;
    double series = 0;
    for (int n = 25; n >= 3; n -= 2)
        series = (series + 1.0 / n) * s2;
    const double lnM = 2 * s + 2 * s * series;
    return (e * Ln2High + lnM) + e * Ln2Low;
}

/// e^t, for t whose result is a finite double.
double NaturalExp(double t)
{
    // t = k ln 2 + r, with |r| <= ln 2 / 2; fifteen terms of the series leave less than 2^-60.
    const double k = base::RoundHalfEven(t * 1.4426950408889634);
    const double r = (t - k * Ln2High) - k * Ln2Low;
    double sum = 1;
    for (int n = 15; n >= 1; --n)
        sum = 1 + sum * r / n;
    int whole = static_cast<int>(k);
    // In two steps, so that a result near the end of the range is reached without a power of two beyond it.
    const int half = whole / 2;
    return sum * TwoTo(half) * TwoTo(whole - half);
}

/// A product held as the sum of two doubles, the second below half a unit in the last place of the first.
struct Wide {
    double High;
    double Low;
};

/// The two halves of a double's significand, each of which multiplies another half without rounding.
void Halve(double a, double& high, double& low)
{
    const double spread = 134217729.0 * a;  // 2^27 + 1
    high = spread - (spread - a);
    low = a - high;
}

Wide Times(Wide a, Wide b)
{
    double aHigh, aLow, bHigh, bLow;
    Halve(a.High, aHigh, aLow);
    Halve(b.High, bHigh, bLow);
    const double product = a.High * b.High;
    double error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    error += a.High * b.Low + a.Low * b.High;
    const double sum = product + error;
    return {sum, error - (sum - product)};
}

/// x^n for a whole n from 1 to 64, to about a hundred bits: exact whenever the power has 53 bits or fewer, as every
/// tie between two floats has.
Wide WholePower(double x, int n)
{
    Wide result{1, 0};
    Wide square{x, 0};
    for (; n > 0; n /= 2) {
        if (n % 2)
            result = Times(result, square);
        if (n > 1)
            square = Times(square, square);
    }
    return result;
}

/// The float nearest high + low, for a positive high.
float NearestFloat(Wide value)
{
    const float nearest = static_cast<float>(value.High);
    const auto bits = std::bit_cast<uint32_t>(nearest);
    const double other
        = static_cast<double>(std::bit_cast<float>(value.High < static_cast<double>(nearest) ? bits - 1 : bits + 1));
    // Only a high part that lies exactly half-way between two floats leaves the choice to the low part.
    if (value.Low == 0 || value.High == static_cast<double>(nearest)
        || (static_cast<double>(nearest) + other) / 2 != value.High)
        return nearest;
    const bool upward = value.Low > 0;
    return upward == (other > static_cast<double>(nearest)) ? static_cast<float>(other) : nearest;
}

}  // namespace

float Power(float base, float exponent)
{
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    if (exponent == 0 || base == 1)
        return 1;
    if (base != base || exponent != exponent)
        return std::numeric_limits<float>::quiet_NaN();
    if (base < 0) {
        if (exponent != std::trunc(exponent))
            return std::numeric_limits<float>::quiet_NaN();
        // From 2^24 on, every float is even.
        const bool odd = std::abs(exponent) < 0x1p24f && static_cast<int>(exponent) % 2 != 0;
        return odd ? -Power(-base, exponent) : Power(-base, exponent);
    }
    if (base == 0)
        return exponent > 0 ? 0 : Infinity;
    if (base == Infinity)
        return exponent > 0 ? Infinity : 0;
    // A float's logarithm lies within +-104, so no finite float result needs a product beyond +-150.
    const double t = static_cast<double>(exponent) * NaturalLog(static_cast<double>(base));
    if (t > 150)
        return Infinity;
    if (t < -150)
        return 0;
    // A whole power is worked out exactly enough to settle a tie; no other power of a float lies on one in the
    // battle's inputs.
    if (exponent >= 1 && exponent <= 64 && exponent == std::trunc(exponent))
        return NearestFloat(WholePower(static_cast<double>(base), static_cast<int>(exponent)));
    return static_cast<float>(NaturalExp(t));
}

float PowerOfTen(int places)
{
    float power = 1;
    for (int left = std::abs(places); left > 0; --left)
        power *= 10;
    // Up to 10^10 every power is exact, and so is one over it then, once rounded.
    return places >= 0 ? power : 1 / power;
}

int ParseConstant(std::string_view constantLookupID, int defaultValue, bool avoidZero)
{
    const int value = Tables()->Constants->GetIntConstant(constantLookupID, defaultValue);
    return avoidZero && value == 0 ? defaultValue : value;
}

float RoundToDecimalPlaces(float value, int decimalPlaces)
{
    const float scale = PowerOfTen(decimalPlaces);
    const float scaled = value * scale;
    if (std::abs(scaled - std::trunc(scaled)) == 0.5f)
        return base::RoundHalfEven(scaled) / scale;
    // Not `std::round`: from 2^23 on, adding the half rounds too, and peers must agree on that.
    return (scaled >= 0 ? std::floor(scaled + 0.5f) : std::ceil(scaled - 0.5f)) / scale;
}

float Rounded(float value)
{
    return RoundToDecimalPlaces(value, 3);
}

float IntPercentToFloat(int pow)
{
    return Rounded(static_cast<float>(pow) / 100);
}

float CurveProgress(int step, int steps, float exponent)
{
    const float fraction = steps == 0 ? 0 : static_cast<float>(step) / static_cast<float>(steps);
    return Rounded(Power(Rounded(fraction), exponent));
}

}  // namespace GameplayUtility
