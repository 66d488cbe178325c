#pragma once

#include "engine/scene/color.h"

/// Between red, green and blue, and hue, saturation and value. All run from 0 to 1; a hue of 1 is the full circle.
namespace QEL::ColorConversion {

struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

/// An opaque colour.
Color HSVtoRGB(float h, float s, float v);
Hsv RGBtoHSV(float r, float g, float b);

}  // namespace QEL::ColorConversion
