/*
 * Converts colours between RGB and HSV, with hue, saturation and value running from 0 to 1.
 */
#include "core/color_conversion.h"

#include <algorithm>

namespace QEL::ColorConversion {

Color HSVtoRGB(float h, float s, float v)
{
    if (s == 0)
        return {v, v, v};

    // Hue 1 is the same red as hue 0. Left at 6, it would reach the default case and give magenta.
    // For h = 0.375 and s = v = 1, `sixths` is 2.25, which gives sector 2 and the colour (0, 1,
    // 0.25).
    const float sixths = h == 1 ? 0 : h * 6;
    const int sector = base::ToInt(sixths);
    const float along = sixths - static_cast<float>(sector);
    const float low = v * (1 - s);
    const float falling = v * (1 - s * along);
    const float rising = v * (1 - s * (1 - along));
    switch (sector) {
    case 0:
        return {v, rising, low};
    case 1:
        return {falling, v, low};
    case 2:
        return {low, v, rising};
    case 3:
        return {low, falling, v};
    case 4:
        return {rising, low, v};
    default:
        return {v, low, falling};
    }
}

Hsv RGBtoHSV(float r, float g, float b)
{
    const float max = std::max({r, g, b});
    const float spread = max - std::min({r, g, b});
    // Grey has no hue, and going on would divide by zero.
    if (spread == 0)
        return {0, 0, max};

    const auto lack = [=](float channel) { return ((max - channel) / 6 + spread / 2) / spread; };
    // Starts from the case where blue is largest. For (1, 0, 0.5), red takes over: 0.583 - 0.667 =
    // -0.083, which wraps to 0.917.
    float hue = 2.0f / 3 + lack(g) - lack(r);
    if (r == max)
        hue = lack(b) - lack(g);
    else if (g == max)
        hue = 1.0f / 3 + lack(r) - lack(b);

    if (hue < 0)
        hue += 1;
    if (hue > 1)
        hue -= 1;
    return {hue, spread / max, max};
}

}  // namespace QEL::ColorConversion
