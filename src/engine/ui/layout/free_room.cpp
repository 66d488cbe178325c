#include "engine/ui/layout/free_room.h"

#include <limits>

namespace engine {
namespace {

float OutsideOf(const Rect& box, const Rect& bounds)
{
    // A box within the bounds leaves none outside, whatever the rounding of its corners.
    if (glm::all(glm::greaterThanEqual(box.Min(), bounds.Min()))
        && glm::all(glm::lessThanEqual(box.Max(), bounds.Max())))
        return 0;
    return box.Area() - box.Intersection(bounds).Area();
}

/// Where the thing lies while the place's box stands at that moment; none when it lies elsewhere then.
std::optional<Rect> Where(const KeepClear& thing, const Place& place, int moment)
{
    if (thing.At && *thing.At != moment)
        return std::nullopt;
    Rect there = thing.Box;
    if (thing.Carried) {
        there.x += place.Carry.x;
        there.y += place.Carry.y;
    }
    return there;
}

/// What of the thing the box covers, as it counts. Most things lie nowhere near the box, and the test of that is far
/// cheaper than the measure of what they share.
float CoveredOf(const Rect& box, const Rect& there, float weight)
{
    return box.Overlaps(there) ? box.Intersection(there).Area() * weight : 0;
}

bool IsClear(const Place& place, std::span<const KeepClear> keepClear, const Rect& bounds)
{
    for (int moment = 0; moment < static_cast<int>(place.Boxes.size()); ++moment) {
        const Rect& box = place.Boxes[moment];
        if (OutsideOf(box, bounds) > 0)
            return false;
        for (const KeepClear& thing : keepClear) {
            if (const std::optional<Rect> there = Where(thing, place, moment);
                there && CoveredOf(box, *there, thing.Weight) > 0)
                return false;
        }
    }
    return true;
}

}  // namespace

std::optional<int> FirstClear(std::span<const Place> places, std::span<const KeepClear> keepClear, const Rect& bounds)
{
    for (int index = 0; index < static_cast<int>(places.size()); ++index) {
        if (IsClear(places[index], keepClear, bounds))
            return index;
    }
    return std::nullopt;
}

std::optional<Room> FindRoom(std::span<const Place> places, std::span<const KeepClear> keepClear, const Rect& bounds)
{
    // Nothing counts less than nothing, so the first clear place is the one, and a cheap pass finds it.
    if (const std::optional<int> clear = FirstClear(places, keepClear, bounds))
        return Room{*clear, 0};

    std::optional<Room> best;
    for (int index = 0; index < static_cast<int>(places.size()); ++index) {
        const Place& place = places[index];
        // A place that already covers more than the best can only lose.
        const float enough = best ? best->Covered : std::numeric_limits<float>::max();
        float covered = 0;
        for (int moment = 0; moment < static_cast<int>(place.Boxes.size()) && covered <= enough; ++moment) {
            const Rect& box = place.Boxes[moment];
            covered += OutsideOf(box, bounds);
            for (const KeepClear& thing : keepClear) {
                if (const std::optional<Rect> there = Where(thing, place, moment))
                    covered += CoveredOf(box, *there, thing.Weight);
                if (covered > enough)
                    break;
            }
        }
        if (best && covered >= best->Covered)
            continue;
        best = Room{index, covered};
        // None later is wanted more.
        if (covered <= 0)
            break;
    }
    return best;
}

}  // namespace engine
