/*
 * Checks the arithmetic, the masking in memory and the JSON form of the two guarded number types.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/json_binding.h"
#include "core/safe_float.h"
#include "core/safe_int.h"

namespace {

TEST(SafeInt, WrapsAndNeverFailsToDivide)
{
    EXPECT_EQ(SafeInt(INT_MAX), INT_MAX);
    EXPECT_EQ(SafeInt(INT_MAX) + SafeInt(1), INT_MIN);
    EXPECT_EQ(SafeInt(7) / SafeInt(0), 0);
    EXPECT_EQ(7 / SafeInt(), 0);
    EXPECT_EQ(SafeInt(-7) / 2, -3);
    // The true quotient, 2147483648, does not fit, so it wraps back to INT_MIN.
    EXPECT_EQ(SafeInt(INT_MIN) / SafeInt(-1), INT_MIN);
    EXPECT_EQ(SafeInt(7) / 2.0f, 3.5f);
    EXPECT_EQ(SafeInt(4).CompareTo(5), -1);
    EXPECT_EQ(fmt::format("{:02}", SafeInt(4)), "04");
}

TEST(SafeInt, IsMaskedInMemory)
{
    std::set<std::uint64_t> images;
    for (int i = 0; i < 50; ++i)
        images.insert(std::bit_cast<std::uint64_t>(SafeInt(5)));
    // Equal values should differ in their bits; asking for more than 10 of 50 leaves room for
    // repeats.
    EXPECT_GT(images.size(), 10u);
}

TEST(SafeInt, ReadsOnlyWholeNumbersAndWritesThemPlain)
{
    // A number may be written as 12.0 or 1.2e1, but inside quotes only plain digits pass.
    for (const char* text : {"12", "\"12\"", "12.0", "1.2e1"})
        EXPECT_EQ(base::ParseJson<SafeInt>(text), 12) << text;
    for (const char* text : {"12.5", "true", "2147483648", "\"12.0\"", "[12]"})
        EXPECT_THROW(base::ParseJson<SafeInt>(text), base::JsonError) << text;
    EXPECT_EQ(base::ToJson(SafeInt(42)).Write(), "42");
}

TEST(SafeFloat, ReadsBackCloselyAndCountsNaNAsEqual)
{
    EXPECT_NEAR(base::ParseJson<SafeFloat>("\"1.25\""), 1.25f, 7e-5f);
    // Unlike plain floats, two NaNs are equal here, though ordering them still fails.
    EXPECT_TRUE(SafeFloat(NAN) == SafeFloat(NAN));
    EXPECT_FALSE(SafeFloat(NAN) >= SafeFloat(NAN));
    EXPECT_TRUE(std::isinf(SafeFloat(1) / SafeFloat()));
}

}  // namespace
