/*
 * Checks the bitmap on pictures of a few pixels, whose expected result is built by hand or read at
 * single points. Encoding is tested by a round trip through PNG, SVG by sampling the drawn shapes,
 * and pasting, flipping and premultiplying by exact comparison. Row 0 is the top one.
 */
#include "platform/device/bitmap.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

TEST(Bitmap, SurvivesPngWithItsTransparency)
{
    Bitmap picture(3, 2, {10, 20, 30, 40});
    picture.At(2, 0) = Red;
    EXPECT_EQ(Bitmap::Decode(picture.EncodePng()), picture);
}

TEST(Bitmap, RefusesBytesThatAreNoPicture)
{
    const std::string png = Bitmap(8, 8, Red).EncodePng();
    // Nothing at all, text, and a PNG that breaks off inside its header.
    for (const std::string& bytes : {std::string(), std::string("<html>Not found</html>"), png.substr(0, 20)})
        EXPECT_FALSE(Bitmap::Decode(bytes));
}

TEST(Bitmap, DrawsSvgAtTheSizeAskedFor)
{
    const auto picture = Bitmap::FromSvg(R"(<svg viewBox="0 0 4 2"><rect width="4" height="1" fill="#ff0000"/>
        <rect y="1" width="2" height="1" fill="#0000ff"/></svg>)",
        {40, 20});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), glm::ivec2(40, 20));
    // The 4 x 2 view box is scaled by 10, so (35, 5) lies in the upper bar and (5, 15) in the
    // lower, half-wide one. Nothing covers (35, 15), which stays transparent.
    EXPECT_EQ(picture->At(35, 5), Red);
    EXPECT_EQ(picture->At(5, 15), Blue);
    EXPECT_EQ(picture->At(35, 15).A, 0);
}

TEST(Bitmap, ReadsTheSizeOfAnSvgWithoutDrawingIt)
{
    // The width must not be taken from stroke-width, and a px suffix and single quotes are
    // accepted.
    EXPECT_EQ(Bitmap::SvgSize(R"(<svg stroke-width="9" width="30px" height='20.5'>)"), glm::vec2(30, 20.5f));
    // Without a width and height the last two numbers of the view box count, not the size of the
    // rect inside.
    EXPECT_EQ(Bitmap::SvgSize(R"(<?xml?><svg viewBox="-5,-5 64 32"><rect width="1" height="1"/>)"), glm::vec2(64, 32));
    EXPECT_FALSE(Bitmap::SvgSize("<svg>"));
    EXPECT_FALSE(Bitmap::SvgSize("plain text"));
}

TEST(Bitmap, PasteDropsWhatFallsOutside)
{
    Bitmap picture(2, 2, Blue);
    // The red square covers x 1 to 2 and y -1 to 0, so that (1, 0) is its one pixel inside the
    // picture.
    picture.Paste(Bitmap(2, 2, Red), 1, -1);
    picture.Paste(Bitmap(2, 2, Red), 5, 0);
    Bitmap expected(2, 2, Blue);
    expected.At(1, 0) = Red;
    EXPECT_EQ(picture, expected);
}

TEST(Bitmap, TurnsUpsideDownEachRowWhole)
{
    // Three rows, so that the middle one stays.
    Bitmap picture(2, 3, Blue);
    picture.At(0, 0) = Red;
    picture.At(1, 1) = Red;
    Bitmap expected(2, 3, Blue);
    expected.At(0, 2) = Red;
    expected.At(1, 1) = Red;
    EXPECT_EQ(picture.UpsideDown(), expected);
    EXPECT_EQ(picture.At(0, 0), Red) << "A picture that is kept stays as it was.";
    // A temporary may take another overload than a kept picture, and must give the same result.
    EXPECT_EQ(std::move(picture).UpsideDown(), expected);
}

TEST(Bitmap, PremultipliesEachChannel)
{
    // Alpha 51 is a fifth of 255, so 255 becomes 51 and 100 becomes 20, while alpha itself stays.
    EXPECT_EQ(Bitmap(1, 1, {255, 100, 0, 51}).Premultiplied().At(0, 0), (Pixel{51, 20, 0, 51}));
}

}  // namespace
}  // namespace platform
