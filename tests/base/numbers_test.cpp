/*
 * Pins down the results of arithmetic, rounding, parsing and printing at the edges, where plain
 * C++ would be undefined or differ.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace base {
namespace {

TEST(Numbers, AreDefinedWhereTheLanguageIsNot)
{
    EXPECT_EQ(Div(7, 0), 0);
    EXPECT_EQ(Div(-7, 2), -3);
    // The true quotient is one above INT_MAX, so the result wraps back to INT_MIN.
    EXPECT_EQ(Div(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(Mod(INT_MIN, -1), 0);
    EXPECT_EQ(Mod(7, 0), 7);
    // With the bounds reversed, the lower one is tested first: 1 gives 5, while 9 passes it and
    // gives 3.
    EXPECT_EQ(Clamp(1, 5, 3), 5);
    EXPECT_EQ(Clamp(9, 5, 3), 3);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(3e9f), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt64(0x1p63), INT64_MAX);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
}

TEST(Numbers, WrapAround)
{
    EXPECT_FLOAT_EQ(Repeat(-1, 4), 3);
    EXPECT_FLOAT_EQ(PingPong(5, 4), 3);
    // Goes the short way, 20 degrees up from 350, and does not wrap 360 to 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

TEST(Numbers, AreParsedWhole)
{
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ParseFloat("-.5e1"), -5.0f);
    for (const char* text : {"", "+", "+-1", "1.0", "1,250", "12a", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "-inf", "1,5", ".", "1e999"})
        EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Numbers, ArePrintedInTheGeneralForm)
{
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(1500.0f), "1500");
    // A float gets seven significant digits, then an exponent.
    EXPECT_EQ(ToText(12345678.0f), "1.234568E+07");
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToText(-0.0), "0");
}

}  // namespace
}  // namespace base
