#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Arithmetic that is defined for every input and gives the same result on every processor.
namespace base {

inline constexpr float Pi = 3.14159274f;
inline constexpr float DegreesToRadians = 0.017453292f;
inline constexpr float RadiansToDegrees = 57.29578f;

/// Division toward zero. x / 0 is 0, and the lowest value divided by -1 is itself.
template<std::signed_integral T>
constexpr T Div(T dividend, std::type_identity_t<T> divisor)
{
    if (divisor == 0)
        return 0;
    return divisor == -1 ? static_cast<T>(-static_cast<std::make_unsigned_t<T>>(dividend)) : dividend / divisor;
}
/// A fraction would be cut to a whole number without a word.
template<class A, class B>
    requires(std::floating_point<A> || std::floating_point<B>)
void Div(A, B) = delete;
constexpr int Div(int dividend, int divisor)
{
    return Div<int>(dividend, divisor);
}

/// The remainder of `Div`: it has the dividend's sign, and x % 0 is x.
template<std::signed_integral T>
constexpr T Mod(T dividend, std::type_identity_t<T> divisor)
{
    if (divisor == 0)
        return dividend;
    return divisor == -1 ? 0 : dividend % divisor;
}
constexpr int Mod(int dividend, int divisor)
{
    return Mod<int>(dividend, divisor);
}

/// `low` for a value below it, else `high` for a value above that, else the value; also when low > high.
template<class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    if (value < low)
        return low;
    return value > high ? high : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// Cuts the fraction off. NaN gives 0; a value out of range gives the nearest limit.
int ToInt(double value);
int64_t ToInt64(double value);

/// The nearest whole number; a half goes to the even neighbour.
float RoundHalfEven(float value);
double RoundHalfEven(double value);
/// `ToInt` of `RoundHalfEven`.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// 1 for zero and above, else -1.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}
/// Whether two numbers differ by no more than rounding would explain.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}
/// `t` is clamped to [0, 1].
constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where the value lies between the ends, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Like `Lerp`, but slow at both ends.
float SmoothStep(float from, float to, float t);
/// Steps toward the target without passing it.
float MoveTowards(float current, float target, float maxStep);
/// Wraps the value into [0, length].
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as the value grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Decimal text with an optional sign and optional white space around it. Anything else, and a number out of range,
/// gives nothing. The floating-point forms also take a fraction and an exponent.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The general form, with at most 7 significant digits: "2", "0.5", "1E+20", "NaN", "-Infinity".
std::string ToText(float value);
/// The same with at most 15 significant digits.
std::string ToText(double value);
template<std::integral T>
std::string ToText(T value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else
        return std::to_string(value);
}

}  // namespace base
