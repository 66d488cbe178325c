#pragma once

#include <fmt/format.h>

#include <concepts>
#include <string>

#include "base/numbers.h"

namespace base {
class Json;
template<class T>
struct Converter;
}

namespace QEL::Stavik {

/// An integer that never lies in memory as itself. It converts to and from `int`, and so computes and compares
/// like one, except that division by zero gives 0.
class SafeInt {
public:
    SafeInt() = default;
    SafeInt(int plain);

    int GetValue() const { return _value - _offset; }
    operator int() const { return GetValue(); }
    void Dispose() { *this = {}; }
    std::string ToString() const { return std::to_string(GetValue()); }
    int CompareTo(SafeInt other) const { return (GetValue() > other) - (GetValue() < other); }

    SafeInt& operator+=(int other) { return *this = GetValue() + other; }
    SafeInt& operator-=(int other) { return *this = GetValue() - other; }
    SafeInt& operator*=(int other) { return *this = GetValue() * other; }
    SafeInt& operator/=(int other) { return *this = base::Div(GetValue(), other); }
    SafeInt& operator++() { return *this += 1; }
    SafeInt& operator--() { return *this -= 1; }
    int operator++(int) { return ++*this - 1; }
    int operator--(int) { return --*this + 1; }

private:
    int _offset = 0;
    int _value = 0;
};

template<class T>
concept PlainOrSafeInt = std::same_as<T, int> || std::same_as<T, SafeInt>;

template<PlainOrSafeInt Dividend, PlainOrSafeInt Divisor>
int operator/(Dividend dividend, Divisor divisor)
{
    return base::Div(int(dividend), int(divisor));
}

/// In JSON a masked value is a plain number.
struct SafeIntJsonConverter {
    /// Takes an integer, a text that holds one, or a floating-point number without a fraction.
    static SafeInt FromJson(const base::Json& json);
    static base::Json ToJson(SafeInt value);
};

}  // namespace QEL::Stavik

template<>
struct base::Converter<QEL::Stavik::SafeInt> : QEL::Stavik::SafeIntJsonConverter {};

template<>
struct fmt::formatter<QEL::Stavik::SafeInt> : fmt::formatter<int> {};

template<>
struct std::hash<QEL::Stavik::SafeInt> : std::hash<int> {};

using QEL::Stavik::SafeInt;
