#pragma once

#include <string_view>

#include "base/numbers.h"

// The constants and the arithmetic that every battle formula builds on. Both peers of a live match must get the same
// numbers, so the order of every product and every truncating division matters.

namespace GameplayUtility {

/// In place of an `overrideLevel`: the level that the card has.
inline constexpr int OwnLevel = -1;

/// A whole number from the constants table. Text that is no number counts as 0.
int ParseConstant(std::string_view constantLookupID, int defaultValue, bool avoidZero = false);

inline int Parse(std::string_view input, int defaultValue)
{
    return base::ParseInt(input).value_or(defaultValue);
}

/// `base` to the power `exponent`, correctly rounded to single precision for the bases and exponents that the battle
/// meets, and the same on every processor and C library. A negative base takes whole exponents only.
float Power(float base, float exponent);
/// 10^places, exactly for 0 to 10 places, and correctly rounded for -10 to -1.
float PowerOfTen(int places);
/// In single precision; a half goes to the even neighbour.
float RoundToDecimalPlaces(float value, int decimalPlaces);
/// To three decimals. Rounding every step of a curve hides the last bits, in which processors may differ.
float Rounded(float value);
/// 120 gives 1.2.
float IntPercentToFloat(int pow);
/// The share of its span that a curve has covered after `step` of `steps` levels; 0 when it has no steps.
float CurveProgress(int step, int steps, float exponent);

inline int IntPercentMod(int a, int percent)
{
    return a * percent / 100;
}

/// 0 when `denom` is 0.
inline int IntPercentDivision(int a, int denom)
{
    return base::Div(a * 100, denom);
}

inline int IntSign(int a)
{
    return (a > 0) - (a < 0);
}

/// Unlike `std::abs`, defined for the lowest value too.
inline int Magnitude(int a)
{
    return a < 0 ? -a : a;
}

}  // namespace GameplayUtility
