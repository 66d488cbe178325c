#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

/// One value for `Format`: a text, a number, a truth value, or a type that converts to a number.
class FormatArgument {
public:
    template<class T>
        requires(!std::is_enum_v<T>)
    FormatArgument(const T& value)
    {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            _text = value;
        else if constexpr (std::is_same_v<T, bool>)
            _text = value ? "True" : "False";
        else if constexpr (std::is_same_v<T, char>)
            _text = std::string_view(&value, 1);
        else
            SetNumber(+value);
    }

    /// The value in a numeric pattern (see `FormatNumber`), which a text ignores.
    std::string ToText(std::string_view pattern) const;

private:
    enum class Kind { Text, Integer, Float, Double };

    template<class T>
        requires std::is_arithmetic_v<T>
    void SetNumber(T value)
    {
        if constexpr (std::is_integral_v<T>) {
            _kind = Kind::Integer;
            _integer = static_cast<int64_t>(value);
        } else {
            _kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
            _real = static_cast<double>(value);
        }
    }

    Kind _kind = Kind::Text;
    std::string_view _text;
    int64_t _integer = 0;
    double _real = 0;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills in a text that may come from data: "{0}", "{1:00}", "{0,5}" (padded to 5), "{{" and "}}".
/// Throws for a stray brace and for an index without an argument.
template<class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    const std::initializer_list<FormatArgument> arguments = {FormatArgument(args)...};
    return FormatList(pattern, arguments);
}

/// A number in a pattern of "0" and "#" digits ("00", "0.0", "0.##", "#,0", "0%"), or as "N0" (thousands separated),
/// "F2" (fixed decimals), "D3" (zero-padded) or "X2" (hexadecimal). A half rounds away from zero.
inline std::string FormatNumber(const FormatArgument& number, std::string_view pattern)
{
    return number.ToText(pattern);
}

}  // namespace base

using base::Format;
