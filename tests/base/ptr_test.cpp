/*
 * Checks ownership and observation: Ptr keeps an object alive, Ref watches it without doing so,
 * and Keep and WhileAlive bind callbacks in those two ways. The List tests cover range checks,
 * sorting and bool elements.
 */
#include "base/ptr.h"

#include <gtest/gtest.h>

#include "base/keep.h"
#include "base/list.h"
#include "base/ref.h"

namespace {

// Stays undefined, so Animal compiles only if Ptr and Ref accept a type that is merely declared.
struct Incomplete;

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

struct Animal : base::Object {
    using Object::MarkDestroyed;

    // Makes a Ptr from a raw pointer; it must join the object's existing record, or two owners
    // would each free it.
    Ptr<Animal> Self() { return this; }
    int AddLegs(int count) { return Legs += count; }

    int Legs = 0;
    Ptr<Incomplete> Held;
    Ref<Incomplete> Watched;
};

// INamed is the second base, so its pointer has another address than the Cat, yet must lead to the
// same record.
struct Cat : Animal, INamed {
    std::string Name() const override { return "cat"; }
};

TEST(Ptr, SharesOneRecordThroughCastsAndThis)
{
    Ptr<Cat> cat = New<Cat>();
    const Ref<Cat> watcher = cat;
    Ptr<INamed> named = cat;
    EXPECT_EQ(cat->Self(), cat);
    EXPECT_EQ(named.As<Animal>(), cat);
    EXPECT_FALSE(New<Animal>().Is<Cat>());

    // The interface pointer alone now keeps the cat alive.
    cat = nullptr;
    EXPECT_EQ(named->Name(), "cat");
    EXPECT_TRUE(watcher);
    named = nullptr;
    EXPECT_FALSE(watcher);
}

TEST(Ptr, HoldsPlainValuesAndThrowsWhenEmpty)
{
    const Ptr<List<int>> numbers = New<List<int>>();
    Ptr(numbers)->Add(4);
    EXPECT_EQ((*numbers)[0], 4);

    try {
        Ptr<Cat>()->Name();
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Used an empty or destroyed Cat");
    }
}

TEST(Ref, EmptiesOnDestructionButKeepsItsIdentity)
{
    Ptr<Cat> cat = New<Cat>();
    const List<Ref<Animal>> animals = {cat};
    const Ref<INamed> named = cat;
    // Ends the cat's life while a Ptr still holds its memory: refs read as empty, but the list can
    // still match them to the object.
    cat->MarkDestroyed();

    EXPECT_TRUE(named == nullptr);
    EXPECT_ANY_THROW(named->Name());
    EXPECT_TRUE(animals.Contains(cat.Get()));

    // Frees the old cat first, so that the new one may take over its memory. Old refs must not
    // mistake it for theirs.
    cat = nullptr;
    const Ptr<Cat> next = New<Cat>();
    EXPECT_FALSE(animals.Contains(next));
    EXPECT_FALSE(named) << "the next object reuses the life cell";
}

TEST(Keep, RunsAfterItsOwnerIsGoneWhileWhileAliveDoesNot)
{
    Ptr<Animal> animal = New<Animal>();
    Animal* self = animal.Get();
    const std::function<int(int)> kept = Keep(self, &Animal::AddLegs);
    const std::function<void(int)> weak = WhileAlive(self, [self](int count) { self->AddLegs(count); });
    weak(1);
    animal->MarkDestroyed();
    animal = nullptr;
    weak(10);
    // Keep still holds the animal: 1 leg from the first weak call, none from the second, then 2
    // more.
    EXPECT_EQ(kept(2), 3);
}

TEST(List, ThrowsOutOfRangeAndSortsStably)
{
    List<int> numbers = {21, 12, 11};
    EXPECT_THROW(numbers[3], std::out_of_range);
    EXPECT_THROW(numbers[-1], std::out_of_range);
    EXPECT_THROW(numbers.Insert(4, 0), std::out_of_range);
    EXPECT_THROW(List<int>().back(), std::out_of_range);

    // 12 and 11 both have the key 1 and keep their order ahead of 21.
    numbers.SortBy([](int number) { return number / 10; });
    EXPECT_EQ(numbers, (List<int>{12, 11, 21}));
    // With no match, Find returns the element type's default value.
    EXPECT_EQ(numbers.Find([](int number) { return number > 50; }), 0);

    List<bool> flags(2);
    flags[1] = true;
    EXPECT_EQ(flags.IndexOf(true), 1);
}

}  // namespace
