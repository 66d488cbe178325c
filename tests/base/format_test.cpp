/*
 * Checks how Format fills numbered fields and refuses bad patterns, and how FormatNumber lays out
 * single values.
 */
#include "base/format.h"

#include "base/error.h"

#include <gtest/gtest.h>

namespace base {
namespace {

struct Wrapped {
    // This conversion is all that Format has to go by, and it prints 7.
    operator int() const { return 7; }
};

TEST(Format, FillsFieldsByIndex)
{
    EXPECT_EQ(
        Format("{1} {0:00} {{{1}}} {2} {3} {4}", 5, std::string("x"), 2.5f, true, Wrapped()), "x 05 {x} 2.5 True 7");
    // Width counts characters: "é" is two bytes but still gets two spaces.
    EXPECT_EQ(Format("[{0,3}][{0,-3}]", "é"), "[  é][é  ]");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, RefusesMalformedPatterns)
{
    for (const char* pattern : {"{1}", "{-1}", "{", "}", "{}", "{0", "{x}", "{0,99999999}", "{0:?}"})
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
}

TEST(Format, LaysOutNumbers)
{
    // Halves round away from zero, and by the decimal digits: 2.675 gives 2.68 although the
    // nearest double lies slightly below it. A negative that rounds to zero loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {{-5, "00", "-05"}, {123, "00", "123"},
        {2.5, "0", "3"}, {59.96, "0.0", "60.0"}, {29.5, "0.", "30"}, {2.675, "F2", "2.68"}, {0.004, "0.0", "0.0"},
        {-0.004, "0.0", "0.0"}, {1.5, "0.##", "1.5"}, {0, "#", ""}, {999999.5, "N0", "1,000,000"},
        {-1250, "#,0", "-1,250"}, {0.256, "0%", "26%"}, {7, "D3", "007"}, {10, "X2", "0A"}};
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), expected) << pattern;
    // Its magnitude does not fit in int64_t, so plain negation would overflow.
    EXPECT_EQ(FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
}

}  // namespace
}  // namespace base
