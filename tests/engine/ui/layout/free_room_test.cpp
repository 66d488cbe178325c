#include "base/list.h"
#include "engine/ui/layout/free_room.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
