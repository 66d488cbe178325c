#include "battle/rules/battle_numbers.h"

#include "client/data/tables/constant_data.h"

namespace GameplayUtility {

int ParseConstant(std::string_view constantLookupID, int defaultValue, bool avoidZero)
{
    const int value = Tables()->Constants->GetIntConstant(constantLookupID, defaultValue);
    return avoidZero && value == 0 ? defaultValue : value;
}

float RoundToDecimalPlaces(float value, int decimalPlaces)
{
    const float scale = std::pow(10.0f, static_cast<float>(decimalPlaces));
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
    return Rounded(std::pow(Rounded(fraction), exponent));
}

}  // namespace GameplayUtility
