#pragma once

#include "engine/scene/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class Json;
}

namespace engine {

/// Red, green, blue and alpha, each normally from 0 to 1. A new colour is opaque white.
struct Color {
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Reads "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    /// Reads hexadecimal text, `[r, g, b]`, `[r, g, b, a]` or the name of a colour.
    static Color FromJson(const base::Json& json);
    /// Sets where `FromJson` looks names up: the theme.
    static void SetNameLookup(std::optional<Color> (*find)(std::string_view name));

    base::Json ToJson() const;
    /// "#RRGGBB", followed by the alpha unless the colour is opaque.
    std::string ToHex() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

Color Lerp(Color from, Color to, float t);
Color LerpUnclamped(Color from, Color to, float t);

}  // namespace engine

using engine::Color;
