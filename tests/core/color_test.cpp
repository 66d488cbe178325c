/*
 * Checks the conversions between RGB and HSV, with hue counted from 0 to 1, and the reading and
 * writing of hex colours.
 */
#include "core/color_conversion.h"
#include "core/color_util.h"

#include <gtest/gtest.h>

namespace {

using namespace QEL::ColorConversion;

TEST(ColorConversion, BothEndsOfTheCircleAreRedAndGreyHasNoHue)
{
    EXPECT_EQ(HSVtoRGB(0, 1, 1), Color::Red);
    EXPECT_EQ(HSVtoRGB(1, 1, 1), Color::Red);
    EXPECT_EQ(HSVtoRGB(0.3f, 0, 0.5f), Color::Gray);
    EXPECT_FLOAT_EQ(RGBtoHSV(0, 0, 1).h, 2.0f / 3);

    const Hsv grey = RGBtoHSV(0.5f, 0.5f, 0.5f);
    // Grey has no spread between its channels to divide by, so hue and saturation must come out as
    // 0.
    EXPECT_EQ(std::tuple(grey.h, grey.s, grey.v), std::tuple(0, 0, 0.5f));
}

TEST(ColorConversion, EverySectorOfTheCircleConvertsThereAndBack)
{
    // One hue for each sixth of the circle, since each sixth orders the channels differently.
    for (const float hue : {0.05f, 0.2f, 0.45f, 0.55f, 0.7f, 0.95f}) {
        const Color color = HSVtoRGB(hue, 0.6f, 0.8f);
        const Hsv back = RGBtoHSV(color.r, color.g, color.b);
        EXPECT_NEAR(back.h, hue, 1e-5);
        EXPECT_NEAR(back.s, 0.6f, 1e-5);
        EXPECT_NEAR(back.v, 0.8f, 1e-5);
    }
}

TEST(ColorUtil, ReadsAndWritesSixDigitsAndRefusesAnythingElse)
{
    EXPECT_EQ(ColorUtil::ColorToHex(Color::FromBytes(255, 128, 0, 64)), "FF8000");
    // Digits after the sixth are ignored, so the alpha of 40 is dropped and the colour is opaque.
    EXPECT_EQ(ColorUtil::HexToColor("ff800040"), Color::FromBytes(255, 128, 0));
    // Digits are read in pairs and a space in a pair is skipped: " F" is 15, "A " is 10.
    EXPECT_EQ(ColorUtil::HexToColor(" FA 00"), Color::FromBytes(15, 10, 0));
    for (const char* text : {"", "FF800", "#FF8000", "-18000", "+18000", "FF8G00", "  8000"})
        EXPECT_ANY_THROW(ColorUtil::HexToColor(text)) << text;
}

}  // namespace
