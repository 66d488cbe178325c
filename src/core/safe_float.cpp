/*
 * Keeps a float as the sum of itself and a random offset, with the offset stored beside it.
 */
#include "core/safe_float.h"

#include <random>

#include "base/json.h"
#include "base/numbers.h"

namespace QEL::Stavik {

namespace {

float DrawOffset()
{
    thread_local std::minstd_rand generator(std::random_device{}());
    return static_cast<float>(std::uniform_real_distribution<double>(0, 1000)(generator));
}

}  // namespace

// `_offset` is declared first, so it is drawn before `_value` needs it: with offset 500, 2.5 is
// stored as 502.5.
SafeFloat::SafeFloat(float plain)
    : _offset(DrawOffset())
    , _value(_offset + plain)
{
}

SafeFloat SafeFloatJsonConverter::FromJson(const base::Json& json)
{
    return json.AsFloat();
}

base::Json SafeFloatJsonConverter::ToJson(SafeFloat value)
{
    return value.GetValue();
}

std::string SafeFloat::ToString() const
{
    return base::ToText(GetValue());
}

}  // namespace QEL::Stavik
