/*
 * Checks splitting, replacing and trimming with empty pieces, then UTF-8 routines on whole
 * characters and malformed bytes.
 */
#include "base/text.h"

#include "base/utf8.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using Parts = std::vector<std::string>;

TEST(TextRoutines, HandleEmptyParts)
{
    EXPECT_EQ(Split(",a,,b", ','), (Parts{"", "a", "", "b"}));
    EXPECT_EQ(Split("", ','), Parts{""});
    EXPECT_EQ(SplitAny("a b;;c ", " ;", EmptyParts::Skip), (Parts{"a", "b", "c"}));
    // Goes from left to right and does not look again at what it wrote: "aaa" becomes "aa", not
    // "a".
    EXPECT_EQ(Replace("aaa-a", "aa", "a"), "aa-a");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Trim(" \t a b\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
}

TEST(Utf8, CountsCharactersNotBytes)
{
    // These characters take one, two, three and four bytes.
    const std::string text = "aé한😀";
    EXPECT_EQ(utf8::Decode(text), U"aé한😀");
    EXPECT_EQ(utf8::Encode(U"aé한😀"), text);
    EXPECT_EQ(utf8::Substring(text, 2, 9), "한😀");
    EXPECT_EQ(utf8::ToUpper("éaя한"), "ÉAЯ한");
}

TEST(Utf8, RefusesMalformedSequences)
{
    // After the valid "a" come a stray continuation byte, an overlong form, a cut-off sequence, a
    // surrogate and a value above U+10FFFF, so the fault is at byte 1 each time.
    for (const char* text : {"a\x80", "a\xC0\xAF", "a\xE2\x82", "a\xED\xA0\x80", "a\xF4\x90\x80\x80"}) {
        EXPECT_EQ(utf8::FindInvalid(text), 1u);
        EXPECT_EQ(utf8::Decode(text)[1], utf8::Replacement);
    }
}

}  // namespace
}  // namespace base
