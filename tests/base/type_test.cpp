/*
 * Checks type descriptions and what is built on them: JSON reading and writing, creation by name,
 * method calls and access to members by path. The structs below describe themselves through static
 * Describe functions, and together they cover the kinds of member that the tests read and write.
 */
#include "base/type.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "base/json_binding.h"

namespace {

using base::Json;

// NULL_ is read and written as "NULL", without the underscore.
enum class Rarity : std::uint8_t { COMMON, RARE = 4, NULL_ = 8 };
DESCRIBE_ENUM(Rarity, COMMON, RARE, NULL_);

struct Gem {
    static void Describe(base::Type<Gem>& type) { type.Field("name", &Gem::Name).Field("size", &Gem::Size); }

    std::string Name;
    int Size = 1;
};

struct IShiny {
    virtual ~IShiny() = default;
};

struct Item : base::Object {
    static void Describe(base::Type<Item>& type)
    {
        type.Field("id", &Item::Id)
            .Field("next", &Item::Next)
            .Property("weight", &Item::Weight, &Item::SetWeight)
            .Method("Grow", &Item::Grow)
            .AfterRead(&Item::CountRead);
    }

    // The property speaks in thousands of Grams: a "weight" of 0.5 is stored as 500, so reads and
    // writes must go through this pair.
    float Weight() const { return Grams / 1000; }
    void SetWeight(float kilos) { Grams = kilos * 1000; }
    int Grow(int amount) { return Id += amount; }
    void CountRead() { ++Reads; }

    int Id = 0;
    Ptr<Item> Next;
    float Grams = 0;
    int Reads = 0;
};

// Item is not the first base, so inherited members are reached only if the pointer is adjusted
// from Ring to Item.
struct Ring : IShiny, Item {
    static void Describe(base::Type<Ring>& type)
    {
        // Base comes first, which puts id and weight ahead of Ring's own fields when written.
        type.Base<Item>()
            .Field("rarity", &Ring::Grade)
            .Field("gem", &Ring::Stone)
            .Field("spares", &Ring::Spares)
            .Field("prices", &Ring::Prices)
            .Field("slots", &Ring::Slots)
            .Field("note", &Ring::Note)
            .Field("extra", &Ring::Extra)
            .Field("offset", &Ring::Offset);
    }

    Rarity Grade = Rarity::COMMON;
    Ptr<Gem> Stone;
    List<Gem> Spares;
    OrderedMap<Rarity, int> Prices;
    List<bool> Slots;
    std::optional<std::string> Note;
    Json Extra;
    glm::vec2 Offset;
};

// Has no Describe of its own and inherits Ring's. Registration is what lets it be found by name.
struct Signet : Ring {};
REGISTER_TYPE(Signet);

// Left unregistered, so its type is reported as Ring's.
struct Forgery : Ring {};

TEST(JsonBinding, WritesWhatItRead)
{
    // Holds no "next", since an empty pointer is left out when writing; the empty note does stay,
    // because it is set.
    const std::string text = R"({"id":3,"weight":0.5,"rarity":"NULL","gem":{"name":"opal","size":2},)"
                             R"("spares":[{"name":"jet","size":1}],"prices":{"RARE":9},"slots":[true,false],)"
                             R"("note":"","extra":{"any":[1]},"offset":[1.5,2.5]})";
    EXPECT_EQ(base::ToJson(base::ParseJson<Ptr<Ring>>(text)).Write(), text);
    EXPECT_EQ(base::ToJson(base::FromJson<Ring>(Json::Parse(text))).Write(), text);
}

TEST(JsonBinding, ConvertsNumbersAndTextLeniently)
{
    const std::pair<const char*, int> integers[] = {{"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {"\" +12 \"", 12}};
    for (const auto& [text, number] : integers)
        EXPECT_EQ(base::ParseJson<int>(text), number) << text;
    const std::pair<const char*, const char*> texts[] = {{"7", "7"}, {"0.1", "0.1"}, {"2.0", "2"}, {"1e20", "1E+20"}};
    for (const auto& [text, read] : texts)
        EXPECT_EQ(base::ParseJson<std::string>(text), read);
    for (const char* text : {"2147483648", "3e9", "\"1.5\"", "\"\"", "{}"})
        EXPECT_THROW(base::ParseJson<int>(text), base::JsonError) << text;
    // An enum may come as its number, as its name in other letter case, or as its number in
    // quotes.
    for (const char* text : {"4", "\"rare\"", "\"4\""})
        EXPECT_EQ(base::ParseJson<Rarity>(text), Rarity::RARE) << text;
}

TEST(JsonBinding, UpdatesRecordsInPlaceAndLeavesMembersAloneForNull)
{
    Ring ring = base::ParseJson<Ring>(R"({"id":1,"gem":{"name":"opal"},"slots":[true,true]})");
    // Holds on to the gem, so the checks below show that reading changed this very record and did
    // not replace it.
    const Ptr<Gem> stone = ring.Stone;
    // A null leaves id at 1, "GEM" matches despite its case, the list is replaced whole and the
    // unknown member is skipped.
    base::ReadJson(Json::Parse(R"({"id":null,"GEM":{"size":5},"slots":[false],"unknown":1})"), ring);

    EXPECT_EQ(ring.Id, 1);
    EXPECT_EQ(stone->Name, "opal");
    EXPECT_EQ(stone->Size, 5);
    EXPECT_EQ(ring.Slots.Count(), 1);
    // AfterRead, described by the base, ran once for the parse and once for the update.
    EXPECT_EQ(ring.Reads, 2);
    EXPECT_FALSE(ring.Note);
}

TEST(JsonBinding, SaysWhereAReadFailed)
{
    try {
        // The empty first spare is fine, so the path must name index 1.
        base::ParseJson<Ring>(R"({"spares":[{},{"size":"big"}]})");
        FAIL();
    } catch (const base::JsonError& error) {
        EXPECT_TRUE(std::string_view(error.what()).ends_with("(at Ring.spares[1].size)")) << error.what();
    }
}

TEST(JsonBinding, SkipsAReferenceBackToARecordBeingWritten)
{
    const Ptr<Item> first = New<Item>();
    first->Next = New<Item>();
    first->Next->Next = first;
    EXPECT_EQ(base::ToJson(first), Json::Parse(R"({"id":0,"next":{"id":0,"weight":0},"weight":0})"));
    // Breaks the circle; otherwise the two items would keep each other alive for good.
    first->Next = nullptr;
}

TEST(Type, CreatesByNameAndInheritsDescriptions)
{
    // The second argument filters by base: Signet is no Gem, but it is an IShiny.
    EXPECT_TRUE(base::FindTypes("Signet", typeid(Gem)).empty());
    const Ptr<base::Object> signet = base::FindTypes("Signet", typeid(IShiny)).at(0)->Create();
    ASSERT_TRUE(signet.Is<Signet>());
    EXPECT_EQ(signet->FindType()->FindMethod("Grow")->Call(*signet, 4).As<int>(), 4);
    EXPECT_EQ(Forgery().FindType(), &base::TypeOf<Ring>());
}

TEST(Type, ReadsAndWritesMembersByPath)
{
    Ring ring;
    ring.Stone = New<Gem>();
    // The path passes through the pointer to the gem it holds, so the Ptr must be set first.
    base::SetMember(ring, "gem.size", 7);
    base::SetMember(ring, "offset", glm::vec2(1, 2));
    // Changes one component in place and converts the int; x stays 1.
    base::SetMember(ring, "offset.y", 5);
    base::SetMember(ring, "weight", 2);

    EXPECT_EQ(ring.Stone->Size, 7);
    EXPECT_EQ(ring.Offset, glm::vec2(1, 5));
    EXPECT_EQ(ring.Grams, 2000);
    EXPECT_EQ(base::GetMember(ring, "gem").As<Ptr<Gem>>(), ring.Stone);
    EXPECT_THROW(base::GetMember(ring, "gem.colour"), base::Error);
    // A pointer to a Gem does not fit a member that holds an Item.
    EXPECT_THROW(base::SetMember(ring, "next", ring.Stone), base::Error);
}

}  // namespace
