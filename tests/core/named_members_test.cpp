/*
 * Reaches members of objects by their names: Purse describes its fields, property, event and
 * methods to the type system, and the tests read, build, call and connect through those names
 * alone. A last test follows template pointers from a clone back to its template.
 */
#include "base/type.h"
#include "core/reflection_utility.h"
#include "core/reflection_wrapper.h"
#include "core/template_pointer.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "tests/support/engine_test.h"
#include "tests/support/thrown_message.h"

namespace named_members {

struct Purse : base::Object {
    static void Describe(base::Type<Purse>& type)
    {
        // Lookups see only the names given here. Both methods are called Add, so a caller has to
        // be matched by its argument.
        type.Field("coins", &Purse::coins)
            .Field("keys", &Purse::keys)
            .Field("inner", &Purse::inner)
            .Field("Paid", &Purse::Paid)
            .Property("Doubled", &Purse::Doubled)
            .Method("Add", &Purse::AddCoins)
            .Method("Add", &Purse::AddKey);
    }

    int Doubled() const { return coins * 2; }
    int AddCoins(int more) { return coins += more; }
    void AddKey(std::string key) { keys.Add(std::move(key)); }

    int coins = 3;
    List<std::string> keys{"brass"};
    Ptr<Purse> inner;
    Event<int> Paid;
};

TEST(ReflectionUtility, ReadsWhatIsThereAndNoneOtherwise)
{
    using namespace ReflectionUtility;
    const Ptr<Purse> purse = New<Purse>();
    EXPECT_EQ(ConvertToType<std::string>(GetFirstValueOfType(purse, typeid(int))), "3");
    // A small first letter still finds Doubled, whereas COINS below does not find coins.
    EXPECT_EQ(GetValue(purse, "doubled").As<int>(), 6);
    EXPECT_EQ(GetValue(purse, "keys", 0).As<std::string>(), "brass");
    // The cases are a name in the wrong case, a null object, an index past the one key, an index
    // into something that is no list, and a type that no field has.
    EXPECT_FALSE(GetValue(purse, "COINS") || GetValue(nullptr, "coins") || GetValue(purse, "keys", 1)
        || GetValue(purse, "coins", 0) || GetFirstValueOfType(purse, typeid(float)));
}

TEST(ReflectionWrapper, BuildsAnObjectAndPicksTheMethodThatAccepts)
{
    ReflectionWrapper wrapper("named_members", "Purse");
    wrapper.ConstructInstance();
    const Ptr<Purse> inner = New<Purse>();
    wrapper.SetField("inner", inner);
    // The number picks AddCoins, so 3 becomes 7 and Doubled later gives 14; the text picks AddKey.
    EXPECT_EQ(wrapper.Call<int>("Add", {4}), 7);
    wrapper.Call("Add", {"iron"});
    EXPECT_EQ(wrapper.instance.As<Purse>()->keys.back(), "iron");
    EXPECT_EQ(wrapper.GetProperty<int>("Doubled"), 14);

    // The delegate takes the Add that stores a key, so the 5 arrives as text. The coins of inner
    // stay at 3, which is why inner.Doubled is 6.
    wrapper.SetDelegate("paid", *inner, "Add");
    wrapper.instance.As<Purse>()->Paid(5);
    EXPECT_EQ(inner->keys.back(), "5");
    EXPECT_EQ(wrapper.GetValue<int>("inner.Doubled"), 6);
    EXPECT_EQ(ThrownMessage([&] { wrapper["inner.gems"]; }), "Property not found: gems");
    // A fraction fits neither the whole number nor the text.
    EXPECT_THROW(wrapper.Call("Add", {1.5}), base::Error);
}

using TemplatePointerTest = EngineTest;

TEST_F(TemplatePointerTest, ACloneFindsItsTemplateEvenWhenThatLoadedLate)
{
    const Ref<TemplatePointer> stray = Spawn<TemplatePointer>();
    EXPECT_TRUE(stray->IsGUIDEmpty());
    stray->GenerateGUID();
    EXPECT_FALSE(stray->GetTemplate());

    // The content is added only after stray has searched in vain, so the clone's lookup must not
    // rest on that earlier result.
    engine::ContentIndex::Add(
        "test/a.yaml", "TemplatePointer: {m_GUIDSerialized: 0A000000-0000-0000-0000-00000000000B}");
    const Ref<TemplatePointer> clone = Instantiate<TemplatePointer>("test/a");
    EXPECT_EQ(clone->GetTemplate(), engine::Content::Template("test/a"));
    // The text form is in small letters whatever the source used.
    EXPECT_EQ(clone->GetGUIDAsString(), "0a000000-0000-0000-0000-00000000000b");
}

}  // namespace named_members
