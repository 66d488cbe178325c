#pragma once

#include "base/describe.h"
#include "engine/scene/color.h"

namespace engine {

/// One of the theme's ways to set text. All lengths but the size are in ems.
struct TextStyle {
    static void Describe(base::Type<TextStyle>& type);

    std::string Name;
    std::string Font;
    float Size = 24;
    float LineHeight = 1.2f;
    float LetterSpacing = 0;
    engine::Color Color;
    /// What the colour is multiplied by at the foot of the letters.
    engine::Color Foot;
    float Outline = 0;
    engine::Color OutlineColor = engine::Color::Black;
    /// How far below the letters their shadow falls.
    float Shadow = 0;
    engine::Color ShadowColor = engine::Color::Black.WithAlpha(0.55f);
};

}  // namespace engine
