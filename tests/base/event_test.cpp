/*
 * Checks how Event tells listeners apart, orders them and copes with owners or events that vanish
 * during a call, and that an empty Delegate can be called. The listeners add up what they hear, so
 * a total shows who was called and how often.
 */
#include "base/event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Tally : base::Object {
    using Object::MarkDestroyed;

    void Add(int amount) { Total += amount; }
    void Bump() { Total += 100; }

    int Total = 0;
};

int freeTotal = 0;

void AddToFreeTotal(int amount)
{
    freeTotal += amount;
}

TEST(Event, ComparesListenersByOwnerAndMethod)
{
    Event<int> event;
    Tally first;
    const Ptr<Tally> second = New<Tally>();
    // The total is global and would carry over if the test ran twice in one process.
    freeTotal = 0;
    for (int twice = 0; twice < 2; ++twice) {
        event.Add(&first, &Tally::Add);
        event.Add(&first, &Tally::Bump);
        event.Add(second, &Tally::Add);
        event.Add(AddToFreeTotal);
    }
    event(1);
    event.Remove(&first, &Tally::Add);
    event.Remove(AddToFreeTotal);
    event(2);

    // 1 and 100 from the first call, then 100 from Bump alone. Adding a listener twice counts
    // once, and one Remove is enough.
    EXPECT_EQ(first.Total, 201);
    EXPECT_EQ(second->Total, 3);
    EXPECT_EQ(freeTotal, 1);
}

TEST(Event, CallsAListenerAddedFirstAheadOfTheOthers)
{
    Event<int> event;
    std::vector<std::string> heard;
    Tally early;
    Tally late;
    event.Add(&late, [&](int) { heard.push_back("late"); });
    event.AddFirst(&early, [&](int) { heard.push_back("early"); });
    event(1);

    EXPECT_EQ(heard, (std::vector<std::string>{"early", "late"}));
}

TEST(Event, SkipsAnOwnerThatAnEarlierListenerDestroyed)
{
    Event<int> event;
    Tally victim;
    event.Add([&] { victim.MarkDestroyed(); });
    event.Add(&victim, &Tally::Add);
    event.Add(&victim, [&](int amount) { victim.Add(amount); });
    event(5);

    EXPECT_EQ(victim.Total, 0);
    // Both listeners owned by the victim are dropped during the call, whether method or lambda,
    // which leaves the ownerless one.
    EXPECT_EQ(event.Count(), 1);
}

TEST(Event, SurvivesBeingDestroyedByItsOwnListener)
{
    Ptr<Event<int>> event = New<Event<int>>();
    Tally tally;
    // Releases the last pointer to the event in the middle of its own call; the next listener must
    // still hear 5.
    event->Add([&] { event = nullptr; });
    event->Add(&tally, &Tally::Add);
    (*event)(5);

    EXPECT_EQ(tally.Total, 5);
}

TEST(Delegate, IsEmptyForAnEmptyFunction)
{
    const Delegate<int> delegate = std::function<void(int)>();
    EXPECT_FALSE(delegate);
    delegate(1);
}

}  // namespace
