/*
 * Holds the seeded generator to recorded sequences, because any change to its arithmetic would
 * alter what a given seed produces.
 */
#include "core/random_utility.h"

#include "tests/support/engine_test.h"

#include <climits>

namespace {

using RandomUtility::RandRange_Deterministic;
using RandomUtilityTest = EngineTest;

// Seeds afresh, so each call starts the sequence over; max itself is never drawn.
List<int> Draws(int seed, int count, int min = 0, int max = 100)
{
    RandomUtility::SetSeed(seed);
    List<int> draws;
    while (draws.Count() < count)
        draws.Add(RandRange_Deterministic(min, max));
    return draws;
}

TEST_F(RandomUtilityTest, EachSeedGivesItsFixedSequence)
{
    // The sign of a seed does not matter, and both extremes of int give the sequence of 0.
    const std::pair<int, List<int>> cases[] = {
        {42, {66, 14, 12, 52, 16, 26, 72, 51}},
        {-42, {66, 14, 12, 52, 16, 26, 72, 51}},
        {0, {72, 81, 76, 55, 20, 55, 90, 44}},
        {2'000'000'000, {10, 99, 72, 72, 73, 92, 8, 7}},
        {INT_MAX, {72, 81, 76, 55, 20, 55, 90, 44}},
        {INT_MIN, {72, 81, 76, 55, 20, 55, 90, 44}},
    };
    for (const auto& [seed, expected] : cases)
        EXPECT_EQ(Draws(seed, 8), expected) << seed;

    EXPECT_EQ(Draws(2'000'000'000, 1000, 0, 1'000'000).back(), 281815);
    // The width of this range does not fit in an int.
    EXPECT_THAT(Draws(42, 3, INT_MIN, INT_MAX), testing::ElementsAre(1434747709, -269548476, -361709744));
}

TEST_F(RandomUtilityTest, EveryValidCallUsesUpExactlyOneDraw)
{
    // Seed 42 gives 66, 14, 12. The empty range uses up the first and the refused call none; the
    // float takes the second, about 1 + 2 * 0.145, which leaves 12.
    RandomUtility::SetSeed(42);
    EXPECT_EQ(RandRange_Deterministic(5, 5), 5);
    EXPECT_ANY_THROW(RandRange_Deterministic(6, 5));
    EXPECT_NEAR(RandRange_Deterministic(1.0f, 3.0f), 1.29f, 0.01f);
    EXPECT_EQ(RandRange_Deterministic(0, 100), 12);
}

TEST_F(RandomUtilityTest, UnseededDrawsCoverTheirRange)
{
    List<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.AddUnique(RandRange_Deterministic(2, 5));
    EXPECT_THAT(seen, testing::UnorderedElementsAre(2, 3, 4));
}

}  // namespace
