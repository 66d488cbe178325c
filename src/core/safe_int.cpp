/*
 * Masks an int by adding a random offset, and reads it from several JSON forms.
 */
#include "core/safe_int.h"

#include <random>

#include "base/json.h"

namespace QEL::Stavik {

namespace {

int DrawOffset()
{
    thread_local std::minstd_rand generator(std::random_device{}());
    // The remainder runs from 0 to 1999, so offsets run from -1000 to 999.
    return static_cast<int>(generator() % 2000) - 1000;
}

}  // namespace

SafeInt::SafeInt(int plain)
    : _offset(DrawOffset())
    , _value(plain + _offset)
{
}

SafeInt SafeIntJsonConverter::FromJson(const base::Json& json)
{
    if (json.IsInteger())
        return json.AsInt();
    // A floating-point number goes through its text: 3.0 parses as 3, while 3.5 yields nothing and
    // fails below.
    const std::optional<int> number = base::ParseInt(json.IsNumber() ? base::ToText(json.AsDouble()) : json.AsString());
    if (!number)
        json.Fail("expected a whole number, not " + json.Write());
    return *number;
}

base::Json SafeIntJsonConverter::ToJson(SafeInt value)
{
    return value.GetValue();
}

}  // namespace QEL::Stavik
