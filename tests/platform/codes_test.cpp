/*
 * Checks the digests, Base64, GUIDs and regular expressions against fixed expected values, and the
 * parsers also against malformed input. Bad Base64 or GUID text yields an empty result, while a
 * malformed pattern throws base::Error.
 */
#include "base/error.h"
#include "platform/base64.h"
#include "platform/digest.h"
#include "platform/guid.h"
#include "platform/regex.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Digest, MatchesThePublishedExamples)
{
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HmacMd5Hex("Jefe", "what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(HmacMd5Hex({}, {}), "74e6f7298a9c2d168935f58c001bad88");
}

TEST(Base64, HandlesPadding)
{
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Line breaks are skipped, even in the middle and after the padding.
    EXPECT_EQ(FromBase64("Zm9v\r\nYg==\n"), "foob");
    // In turn: missing padding, padding without data, too much of it, data after the padding, and
    // a character outside the alphabet.
    for (const char* text : {"Zg", "=", "====", "Zg==Zg==", "Z!9v"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Guid, IsRandomAndReadsBack)
{
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    EXPECT_EQ(Guid::Parse(guid.ToText()), guid);
    // Upper case is read, but the text is written in lower case.
    EXPECT_EQ(Guid::Parse("ABCDEF00-0000-0000-0000-000000000000")->ToText(), "abcdef00-0000-0000-0000-000000000000");
    EXPECT_FALSE(Guid::Parse("abcdef00-0000-0000-0000-00000000000g"));
    EXPECT_FALSE(Guid::Parse("abcdef00"));
}

TEST(Regex, WorksOnCharacters)
{
    const Regex name(R"(^[a-z\uAC00-\uD7A3]{2,3}$)");
    EXPECT_TRUE(name.IsMatch("a한글"));
    // A lone 0xFF byte is not valid UTF-8, and gives no match instead of an error.
    EXPECT_FALSE(name.IsMatch("ab\xFF"));
    EXPECT_TRUE(Regex("").IsMatch(""));
    // The search passes over the space, and the optional group that took no part still holds its
    // place as an empty string.
    EXPECT_EQ(Regex(R"((x)?(\w+)/)").Match(" né/5"), (std::vector<std::string>{"né/", "", "né"}));
    EXPECT_EQ(Regex(R"((\d))").Replace("1a2", "<$1>"), "<1>a<2>");
    EXPECT_THROW(Regex("(open"), base::Error);
}

}  // namespace
}  // namespace platform
