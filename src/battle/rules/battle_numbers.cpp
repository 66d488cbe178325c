#include "battle/rules/battle_numbers.h"

#include "base/numbers.h"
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
    return base::RoundHalfEven(value * scale) / scale;
}

float IntPercentToFloat(int pow)
{
    return RoundToDecimalPlaces(static_cast<float>(pow) / 100, 3);
}

}  // namespace GameplayUtility
