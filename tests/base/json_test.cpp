/*
 * Checks the JSON value type, the in-place JsonView and the YAML reader. Documents are parsed,
 * then compared through Write, through conversions or through the place named in an error. YAML
 * yields the same Json type, with line numbers that later conversion errors can still report.
 */
#include "base/json.h"

#include "base/json_view.h"
#include "tests/support/thrown_message.h"

#include <gtest/gtest.h>

#include <cmath>

namespace base {
namespace {

std::string PlaceOfError(const std::string& message)
{
    return message.substr(0, message.find(": "));
}

TEST(Json, KeepsOrderAndValuesThroughARoundTrip)
{
    // -9007199254740993 is one past what a double can hold exactly, so it survives only if whole
    // numbers are kept as integers. 2.0 must also keep its fraction.
    const std::string text
        = R"({"z":1,"a":[true,null,-9007199254740993,0.1,2.0,1e+20],"text":"\"é\\\n\u0001","none":{},"empty":[]})";
    EXPECT_EQ(Json::Parse(text).Write(), text);
    // A leading byte order mark is skipped, and indentation does not affect equality.
    EXPECT_EQ(Json::Parse(Json::Parse(text).WriteIndented()), Json::Parse("\xEF\xBB\xBF" + text));
}

TEST(Json, WritesOnlyWhatCanBeReadBack)
{
    // The float is written with its own shortest digits, not as the longer double it widens to.
    // NaN has no JSON form and becomes null.
    EXPECT_EQ(Json::Array({0.1f, NAN, "a\xFF"}).Write(), "[0.1,null,\"a\uFFFD\"]");
}

TEST(Json, IsBuiltAndCopiedAsAValue)
{
    Json body = Json::Object({{"id", 7}, {"cards", Json::Array({"a", "b"})}});
    const Json before = body;
    // Edit creates what is missing: "user" becomes an object and "tags" a list once something is
    // added.
    body.Edit("user").Edit("tags").Add(true);
    body.Set("id", 8);
    body.Remove("cards");

    EXPECT_EQ(body.Write(), R"({"id":8,"user":{"tags":[true]}})");
    EXPECT_EQ(before["cards"][1], "b");
    // Reading through absent members does not throw or create them; the chain ends in the fallback
    // 3.
    EXPECT_EQ(before["user"]["tags"][0].IntOr(3), 3);
    // The new value lies inside the one being replaced, so it has to outlive the old contents.
    body = body["user"];
    EXPECT_EQ(body.Write(), R"({"tags":[true]})");
}

TEST(Json, ConvertsLeniently)
{
    // Halves go to the even neighbour, 12.5 to 12 and 13.5 to 14. Text may have spaces and a plus
    // sign, but a fraction in quotes is refused below.
    for (const auto& [text, expected] :
        {std::pair{"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {"\" +12 \"", 12}, {"1.2e1", 12}})
        EXPECT_EQ(Json::Parse(text).AsInt(), expected) << text;
    for (const char* text : {"2147483648", "1e300", "\"12.5\"", "\"\"", "true", "null", "[]"})
        EXPECT_THROW(Json::Parse(text).AsInt(), JsonError) << text;
    for (const auto& [text, expected] : {std::pair{"7", "7"}, {"2.0", "2"}, {"0.1", "0.1"}, {"1e20", "1E+20"}})
        EXPECT_EQ(Json::Parse(text).AsText(), expected);
}

TEST(Json, ReportsWhereADocumentIsMalformed)
{
    // Columns count characters from 1: in the "é" case the stray bracket is the tenth character
    // but the eleventh byte. An unclosed string is reported at its opening quote, and nesting
    // fails at the 129th bracket.
    const std::pair<std::string, std::string> cases[] = {
        {"", "doc:1:1"},
        {"{\n  \"a\": 1,\n  \"b\": tru\n}", "doc:3:8"},
        {"[1, 2\n 3]", "doc:2:2"},
        {"{\"é\": [1,]}", "doc:1:10"},
        {"{\"a\": \"open\\", "doc:1:7"},
        {"[\"\xFF\"]", "doc:1:2"},
        {"{} x", "doc:1:4"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "doc:1:129"},
    };
    for (const auto& [text, place] : cases)
        EXPECT_EQ(PlaceOfError(ThrownMessage([&] { Json::Parse(text, "doc"); })), place);
}

TEST(JsonView, WalksADocumentInPlace)
{
    // The nested lists in "x" must be stepped over whole, or their contents would upset the walk
    // over rows and top-level keys.
    const JsonDocument document(R"({"rows": [{"id": 1, "x": [1, [2]]}, {"id": "2"}], "name": "n", "none": null})");
    std::string keys;
    for (const auto& [key, value] : document.Root().Members())
        keys += key;
    int64_t sum = 0;
    // The second id is the text "2" and converts as well, so the sum is 1 + 2.
    for (const JsonView row : document.Root().Find("rows")->Items())
        sum += row.Find("id")->AsInt64();

    EXPECT_EQ(keys, "rowsnamenone");
    EXPECT_EQ(sum, 3);
    EXPECT_FALSE(document.Root().Find("missing"));
    EXPECT_THROW(document.Root().Find("name")->Items(), JsonError);
}

TEST(Yaml, ReadsScalarsByTheirStyleAndRemembersPlaces)
{
    const Json root = Json::ParseYaml("# note\nid: 007\nquoted: '7'\nnothing:\nword: no\nblock:\n"
                                      "  - &first {on: true, size: [1.5, -2]}\n  - *first\n",
        "a.yaml");

    EXPECT_EQ(root.Write(),
        R"({"id":7,"quoted":"7","nothing":null,"word":"no",)"
        R"("block":[{"on":true,"size":[1.5,-2]},{"on":true,"size":[1.5,-2]}]})");
    // The unquoted 007 is the number 7 when written but keeps its spelling as text.
    EXPECT_EQ(root["id"].AsText(), "007");
    EXPECT_EQ(root["block"].Place(), "a.yaml:6");
    EXPECT_EQ(
        ThrownMessage([&] { root["block"][0]["size"].AsFloat(); }), "a.yaml:7: expected a number but found a list");
    EXPECT_TRUE(Json::ParseYaml("", "empty.yaml").IsNull());
}

TEST(Yaml, MergesTheMembersThatAMappingLacks)
{
    // A mapping's own members win wherever the merge key stands, and merged ones go after them.
    // The second takes only a from the first; the third keeps a: 4 and takes b: 3 from the second.
    const Json root = Json::ParseYaml("[&base {a: 1, b: 2}, &more {b: 3, <<: *base}, {<<: *more, a: 4}]", "a.yaml");
    EXPECT_EQ(root.Write(), R"([{"a":1,"b":2},{"b":3,"a":1},{"a":4,"b":3}])");
    EXPECT_EQ(ThrownMessage([] { Json::ParseYaml("<<: 1", "a.yaml"); }), "a.yaml:1: only a mapping can be merged");
}

TEST(Yaml, ReportsTheLineOfAFault)
{
    // Builds lists that each name the one before four times. From b to z that is 25 steps, so full
    // expansion would hold 8 times 4 to the 25th items. The reader has to give up long before
    // that.
    std::string aliases = "a: [&a [x, x, x, x, x, x, x, x]";
    for (char name = 'b'; name <= 'z'; ++name) {
        const std::string earlier = {'*', static_cast<char>(name - 1), ',', ' '};
        aliases += std::string(", &") + name + " [" + earlier + earlier + earlier + earlier + "]";
    }
    const std::pair<std::string, std::string> cases[] = {
        {"a: 1\nb: [1, 2}\n", "f:2:"},
        {"a: 1\nb: 2\na: 3\n", "f:3:"},
        {"a: 1\nb: *missing\n", "f:2:"},
        {"a: 1\n---\nb: 2\n", "f:2:"},
        {std::string(2000, '[') + std::string(2000, ']'), "f:1:"},
        {aliases + "]", "f:1: aliases"},
    };
    // Compares just the start of the message, so the wording after the line number may vary.
    for (const auto& [text, place] : cases)
        EXPECT_EQ(ThrownMessage([&] { Json::ParseYaml(text, "f"); }).substr(0, place.size()), place);
}

}  // namespace
}  // namespace base
