#include "base/list.h"
#include "engine/ui/layout/free_room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

/// A place to try: its box at each moment, and how far it carries what moves with it.
struct Try {
    List<Rect> Boxes;
    Vec2 Carry{0};
};

struct Case {
    const char* What;
    List<Try> Places;
    List<KeepClear> KeepClear;
    std::optional<Room> Expected;
};

TEST(FreeRoom, TakesThePlaceWantedMostOfThoseThatCoverLeast)
{
    const Rect screen{0, 0, 100, 100};
    const Rect left{0, 0, 10, 10};
    const Rect right{50, 0, 10, 10};
    const Rect middle{20, 0, 10, 10};
    const Case cases[] = {
        {"nowhere to try", {}, {}, std::nullopt},
        {"the first that is clear, though a later one is too", {{{left}}, {{right}}}, {}, Room{0, 0}},
        {"a clear one after one that covers", {{{left}}, {{right}}}, {{left}}, Room{1, 0}},
        {"of two that cover, the one that covers less", {{{left}}, {{right}}}, {{left}, {{55, 0, 5, 10}}}, Room{1, 50}},
        {"of two that cover as much, the first", {{{left}}, {{right}}}, {{left}, {right}}, Room{0, 100}},
        {"what counts more", {{{left}}, {{right}}}, {{{0, 0, 5, 10}, 3}, {right}}, Room{1, 100}},
        {"what lies outside the screen counts as covered", {{{{-5, 0, 10, 10}}}, {{middle}}}, {{{20, 0, 4, 10}}},
            Room{1, 40}},
        {"a box that touches another's edge covers nothing of it", {{{middle}}}, {{{30, 0, 10, 10}}}, Room{0, 0}},
        {"what moves counts only where it is at each moment", {{{left, right}}, {{right, left}}},
            {{left, 1, 0}, {right, 1, 1}}, Room{1, 0}},
        {"what stays counts at every moment", {{{left, left}}, {{right, middle}}}, {{left}}, Room{1, 0}},
        {"summed over the moments", {{{left, left}}, {{right, middle}}}, {{{0, 0, 10, 3}}, {middle, 1, 1}},
            Room{0, 60}},
        {"what the place carries goes with it", {{{left}, {0, 50}}, {{right}, {0, 0}}},
            {{{0, -50, 10, 10}, 1, std::nullopt, true}, {{50, 0, 10, 4}}}, Room{1, 40}},
    };
    for (const Case& test : cases) {
        List<Place> places;
        for (const Try& place : test.Places)
            places.Add({place.Boxes, place.Carry});
        const std::optional<Room> room = FindRoom(places, test.KeepClear, screen);
        // The cheap search for a clear place agrees with the full one.
        const bool clear = test.Expected && test.Expected->Covered == 0;
        EXPECT_EQ(
            FirstClear(places, test.KeepClear, screen), clear ? std::optional(test.Expected->Index) : std::nullopt)
            << test.What;
        ASSERT_EQ(room.has_value(), test.Expected.has_value()) << test.What;
        if (!room)
            continue;
        EXPECT_EQ(room->Index, test.Expected->Index) << test.What;
        EXPECT_FLOAT_EQ(room->Covered, test.Expected->Covered) << test.What;
    }
}

TEST(FreeRoom, RefusesAThingThatWeighsLessThanNothing)
{
    const Rect box{0, 0, 10, 10};
    const Place places[] = {{{&box, 1}}};
    const KeepClear keepClear[] = {{box}, {{50, 50, 10, 10}, -1}};
    const float starts[] = {0};
    const Grid grid{starts, starts, {10, 10}};
    const Rect screen{0, 0, 100, 100};
    EXPECT_THROW(FindRoom(places, keepClear, screen), std::invalid_argument);
    EXPECT_THROW(FirstClear(places, keepClear, screen), std::invalid_argument);
    EXPECT_THROW(FindRoom(grid, keepClear, screen), std::invalid_argument);
    EXPECT_THROW(NearestClear(grid, {0, 0}, keepClear, screen), std::invalid_argument);
}

/// On a grid, the searches that weigh each box against only what its column and row reach take the places that the
/// plain ones take over every box: the least covered in the grid's order, and the nearest clear one of the boxes
/// sorted nearest first. Crowded and sparse screens, boxes that lie partly outside, that touch what they keep clear,
/// things that weigh nothing and things that lie elsewhere at the boxes' moment, and ties of distance.
TEST(FreeRoom, OnAGridTakesThePlacesThatTheFullSearchTakes)
{
    // Two clear boxes as near, of which the nearer column holds the later one.
    const float starts[] = {6, 7};
    const KeepClear corners[] = {{{6, 6, 1, 1}}, {{7, 7, 1, 1}}};
    EXPECT_EQ(NearestClear({starts, starts, {1, 1}}, {10, 10}, corners, {0, 0, 20, 20}), 1);

    std::mt19937 random(47);
    const Rect screen{0, 0, 400, 300};
    for (int round = 0; round < 300; ++round) {
        // Whole numbers, so that boxes touch, lie as far in two ways and share edges with what they keep clear.
        const auto whole
            = [&](int low, int high) { return static_cast<float>(std::uniform_int_distribution(low, high)(random)); };
        const Vec2 size(whole(10, 200), whole(10, 150));
        List<float> xs;
        List<float> ys;
        for (int start = whole(1, 20); start > 0; --start)
            xs.Add(whole(-20, 420) - size.x / 2);
        for (int start = whole(1, 20); start > 0; --start)
            ys.Add(whole(-20, 320) - size.y / 2);
        std::ranges::sort(xs);
        std::ranges::sort(ys);
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        List<KeepClear> keepClear;
        for (int thing = whole(0, 130); thing > 0; --thing) {
            KeepClear clear{{whole(-10, 400), whole(-10, 300), whole(1, 80), whole(1, 80)}};
            if (random() % 10 == 0)
                clear.Weight = random() % 2 ? 0 : 2.5f;
            if (random() % 12 == 0)
                clear.At = static_cast<int>(random() % 2);
            keepClear.Add(clear);
        }
        const Vec2 towards(whole(0, 400), whole(0, 300));

        const Grid grid{xs, ys, size};
        List<Rect> boxes;
        for (int index = 0; index < grid.Count(); ++index)
            boxes.Add(grid.Box(index));
        List<Place> places = boxes.Map([](const Rect& box) { return Place{{&box, 1}}; });
        const std::optional<Room> room = FindRoom(places, keepClear, screen);
        const std::optional<Room> onGrid = FindRoom(grid, keepClear, screen);
        ASSERT_EQ(onGrid.has_value(), room.has_value()) << round;
        if (room) {
            EXPECT_EQ(onGrid->Index, room->Index) << round;
            EXPECT_EQ(onGrid->Covered, room->Covered) << round;
        }
        List<int> nearestFirst(boxes.Count());
        std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
        std::ranges::stable_sort(
            nearestFirst, {}, [&](int index) { return glm::distance(boxes[index].Min(), towards); });
        const List<Place> sorted = nearestFirst.Map([&](int index) { return places[index]; });
        const std::optional<int> clear = FirstClear(sorted, keepClear, screen);
        EXPECT_EQ(
            NearestClear(grid, towards, keepClear, screen), clear ? std::optional(nearestFirst[*clear]) : std::nullopt)
            << round;
    }
}

}  // namespace
}  // namespace engine
