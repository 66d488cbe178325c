/*
 * Checks that OrderedMap keeps insertion order, finds its keys at any size and tolerates changes
 * during a walk.
 */
#include "base/ordered_map.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughReplacingAndRemoving)
{
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map.Set("z", 4);
    map.Remove("a");
    // The removed key returns at the end, starting from 0, so its value is 5.
    map["a"] += 5;

    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"z", "m", "a"}));
    EXPECT_EQ(map.Values(), (std::vector{4, 3, 5}));
    EXPECT_EQ(map.Get("missing", 9), 9);
    EXPECT_THROW(map.At("missing"), base::Error);
    EXPECT_THROW(map.Add("m", 0), base::Error);
}

TEST(OrderedMap, FindsEveryKeyAsItGrowsAndShrinks)
{
    OrderedMap<int, int> map;
    // The value's address must survive growth and removal. Its entry stays, because -1 % 2 is -1
    // and not 0.
    const int* last = &map.Set(-1, -1);
    for (int i = 0; i < 500; ++i)
        map.Add(i * 1024, i);
    map.RemoveIf([](int, int value) { return value % 2 == 0; });

    const OrderedMap<int, int> copy = map;
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(copy.Get(i * 1024, -1), i % 2 == 0 ? -1 : i);
    EXPECT_EQ(map.Find(-1), last);
}

TEST(OrderedMap, MayChangeWhileItIsWalked)
{
    OrderedMap<std::pair<int, int>, int> map{{{0, 0}, 0}};
    int visited = 0;
    for (const auto& entry : map) {
        // Entries added here are visited by the same loop, until Clear at the twentieth ends it.
        if (++visited < 20)
            map.Add({entry.second, 1}, visited);
        else
            map.Clear();
    }
    EXPECT_EQ(visited, 20);
}

}  // namespace
