#pragma once

#include <string_view>

// The constants and the arithmetic that every battle formula builds on.

namespace GameplayUtility {

/// A whole number from the constants table. Text that is no number counts as 0.
int ParseConstant(std::string_view constantLookupID, int defaultValue, bool avoidZero = false);

/// In single precision; a half goes to the even neighbour.
float RoundToDecimalPlaces(float value, int decimalPlaces);
/// 120 gives 1.2.
float IntPercentToFloat(int pow);

inline int IntPercentMod(int a, int percent)
{
    return a * percent / 100;
}

}  // namespace GameplayUtility
