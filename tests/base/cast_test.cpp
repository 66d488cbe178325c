#include "base/cast.h"

#include "base/ptr.h"
#include "base/ref.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace {

struct IShape {
    virtual ~IShape() = default;
    int Corners = 4;
};

struct Seen;

struct Animal : base::Object {
    Animal();

    /// What a cast of `this` found while only Animal was built.
    const Seen* SeenWhileBuilt = nullptr;
};

struct Seen : Animal {};

Animal::Animal()
{
    SeenWhileBuilt = base::Cast<Seen>(this);
}

struct Cat : Animal, IShape {
    char Padding[24] = {};
};

struct Tiger : Cat {};

struct Lion final : Cat {};

/// A second shape beside the cat's, so that the whole object has two.
struct Frame : IShape {
    Frame() { Corners = 3; }
};

struct FramedCat : Cat, Frame {};

/// A cat that only its own members know to be one.
struct HiddenCat : private Cat {
    Cat* AsCat() { return this; }
};

/// Each of these, which share no base but `Object`, takes a slot of its own for every target.
template<int N>
struct Many : base::Object {};

template<int... N>
std::vector<base::Object*> MakeMany(std::integer_sequence<int, N...>)
{
    return {new Many<N>...};
}

TEST(Cast, AnswersAsDynamicCastDoesForEachClassAndTarget)
{
    const Animal animal;
    const Seen seen;
    const Cat cat;
    const Tiger tiger;
    const Lion lion;
    const base::Object* objects[] = {&animal, &seen, &cat, &tiger, &lion, nullptr};
    // Twice, so that the second answers come from what the first kept.
    for (int round = 0; round < 2; ++round) {
        for (const base::Object* object : objects) {
            SCOPED_TRACE(object ? typeid(*object).name() : "null");
            EXPECT_EQ(base::Cast<Animal>(object), dynamic_cast<const Animal*>(object));
            EXPECT_EQ(base::Cast<Seen>(object), dynamic_cast<const Seen*>(object));
            EXPECT_EQ(base::Cast<Cat>(object), dynamic_cast<const Cat*>(object));
            EXPECT_EQ(base::Cast<const Tiger>(object), dynamic_cast<const Tiger*>(object));
            EXPECT_EQ(base::Cast<IShape>(object), dynamic_cast<const IShape*>(object));
            EXPECT_EQ(base::Cast<Lion>(object), dynamic_cast<const Lion*>(object));
        }
    }
    // An interface lies past the object's start, so the kept offset must bring the pointer to it.
    EXPECT_NE(static_cast<const void*>(base::Cast<IShape>(&tiger)), static_cast<const void*>(&tiger));
    EXPECT_EQ(base::Cast<IShape>(&tiger)->Corners, 4);
}

TEST(Cast, SeesOnlyTheBaseWhileABaseIsBuiltThoughTheWholeClassWasCastBefore)
{
    const Seen first;
    EXPECT_EQ(first.SeenWhileBuilt, nullptr);
    EXPECT_EQ(base::Cast<Seen>(&first), &first);
    const Seen second;
    EXPECT_EQ(second.SeenWhileBuilt, nullptr);
}

TEST(Cast, KeepsItsAnswersRightWhenMoreCastsAreMadeThanItHasSlots)
{
    auto many = MakeMany(std::make_integer_sequence<int, 1200>());
    for (int round = 0; round < 3; ++round) {
        for (base::Object* object : many) {
            ASSERT_EQ(base::Cast<Many<0>>(object) != nullptr, object == many[0]);
            ASSERT_EQ(base::Cast<Animal>(object), nullptr);
            ASSERT_EQ(base::Cast<IShape>(object), nullptr);
        }
    }
    for (base::Object* object : many)
        delete object;
}

TEST(Cast, AnswersOnEveryThread)
{
    const Tiger tiger;
    const base::Object* object = &tiger;
    std::vector<std::thread> threads;
    std::vector<int> right(4);
    for (int& count : right) {
        threads.emplace_back([&count, object] {
            for (int i = 0; i < 1000; ++i)
                count += base::Cast<Cat>(object) == object && base::Cast<Seen>(object) == nullptr;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(right, std::vector<int>(4, 1000));
}

TEST(Cast, PtrAndRefReachABaseAsTheCompilerDoesWhereTheWholeObjectCannot)
{
    Tiger tiger;
    FramedCat framed;
    HiddenCat hidden;
    Cat* const cats[] = {&tiger, &framed, hidden.AsCat()};
    const char* const names[] = {"plain", "with a second shape", "a private base"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        Cat* const cat = cats[i];
        const Ptr<Cat> held(cat, cat);
        const Ref<Cat> watched = held;
        // Twice, so that the second answers could come from a kept one.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(held.As<IShape>().Get(), dynamic_cast<IShape*>(cat));
            const Ptr<IShape> shape = held.As<IShape>();
            EXPECT_EQ(shape ? shape->Corners : 0, 4);
            EXPECT_TRUE(held.Is<IShape>());
            EXPECT_EQ(held.As<Animal>().Get(), dynamic_cast<Animal*>(cat));
            EXPECT_TRUE(held.Is<const Animal>());
            EXPECT_EQ(watched.As<IShape>().Get(), dynamic_cast<IShape*>(cat));
            EXPECT_TRUE(watched.Is<IShape>());
            EXPECT_EQ(watched.As<Animal>().Get(), dynamic_cast<Animal*>(cat));
            // Down the tree the object's own class decides, as it does for dynamic_cast.
            EXPECT_EQ(held.As<Tiger>().Get(), dynamic_cast<Tiger*>(cat));
            EXPECT_EQ(held.As<Animal>().As<Tiger>().Get(), dynamic_cast<Tiger*>(cat));
        }
    }
    EXPECT_FALSE(Ptr<Cat>().Is<IShape>());
    EXPECT_FALSE(Ref<Cat>().Is<IShape>());
    EXPECT_EQ(Ref<Cat>().As<IShape>().Get(), nullptr);
}

}  // namespace
