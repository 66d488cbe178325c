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

}  // namespace

std::optional<Room> FindRoom(std::span<const Place> places, std::span<const KeepClear> keepClear, const Rect& bounds)
{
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
                if (thing.At && *thing.At != moment)
                    continue;
                Rect there = thing.Box;
                if (thing.Carried) {
                    there.x += place.Carry.x;
                    there.y += place.Carry.y;
                }
                covered += box.Intersection(there).Area() * thing.Weight;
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
