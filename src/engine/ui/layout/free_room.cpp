#include "engine/ui/layout/free_room.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

/// Of each thing, nothing counts less than nothing: both the first clear place as the one and giving up on a place
/// that covers more than the best so far hold only so. One look at each thing, beside the search's look at each
/// thing for each place.
void CheckWeights(std::span<const KeepClear> keepClear)
{
    if (std::ranges::any_of(keepClear, [](const KeepClear& thing) { return thing.Weight < 0; }))
        throw std::invalid_argument("A thing to keep clear weighs less than nothing");
}

bool IsWithin(const Rect& box, const Rect& bounds)
{
    return glm::all(glm::greaterThanEqual(box.Min(), bounds.Min()))
        && glm::all(glm::lessThanEqual(box.Max(), bounds.Max()));
}

float OutsideOf(const Rect& box, const Rect& bounds)
{
    // A box within the bounds leaves none outside, whatever the rounding of its corners.
    if (IsWithin(box, bounds))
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

/// What the place covers, or more than `enough` once it covers more than that.
float CoveredBy(const Place& place, std::span<const KeepClear> keepClear, const Rect& bounds, float enough)
{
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
    return covered;
}

/// Which of the things each column of the grid's boxes reaches, and each row, one bit a thing: a box covers only those
/// that both its column and its row reach, as `Rect::Overlaps` tells apart along x and along y, and most of its boxes
/// are told clear by a few words of bits. A thing that lies elsewhere at the boxes' one moment reaches none.
class Reach {
public:
    Reach(const Grid& grid, std::span<const KeepClear> keepClear, const Rect& bounds)
        : _grid(grid)
        , _keepClear(keepClear)
        , _words((keepClear.size() + 63) / 64)
        , _columns(grid.Xs.size() * _words)
        , _rows(grid.Ys.size() * _words)
        // The starts ascend, and so do the far edges of the boxes, as the boxes' own corners give them.
        , _within(grid.Count() > 0 && IsWithin(grid.Box(0), bounds) && IsWithin(grid.Box(grid.Count() - 1), bounds))
    {
        const float* xs = grid.Xs.data();
        const float* ys = grid.Ys.data();
        for (size_t index = 0; index < keepClear.size(); ++index) {
            const KeepClear& thing = keepClear[index];
            if (thing.At && *thing.At != 0)
                continue;
            const Rect& there = thing.Box;
            const uint64_t bit = uint64_t{1} << (index % 64);
            for (size_t x = 0; x < grid.Xs.size(); ++x) {
                if (there.x < xs[x] + grid.Size.x && xs[x] < there.x + there.width)
                    _columns[x * _words + index / 64] |= bit;
            }
            for (size_t y = 0; y < grid.Ys.size(); ++y) {
                if (there.y < ys[y] + grid.Size.y && ys[y] < there.y + there.height)
                    _rows[y * _words + index / 64] |= bit;
            }
        }
    }

    /// The box of that index lies within the bounds: true of all of them where the grid does.
    bool Within(int index, const Rect& bounds) const { return _within || OutsideOf(_grid.Box(index), bounds) <= 0; }

    /// Calls `each` with each thing that the box of that index may cover, in their order, until it returns false.
    template<typename Each>
    void ForEach(int index, Each each) const
    {
        const size_t rows = _grid.Ys.size();
        const uint64_t* column = _columns.data() + index / rows * _words;
        const uint64_t* row = _rows.data() + index % rows * _words;
        for (size_t word = 0; word < _words; ++word) {
            for (uint64_t both = column[word] & row[word]; both; both &= both - 1) {
                if (!each(_keepClear[word * 64 + std::countr_zero(both)]))
                    return;
            }
        }
    }

private:
    const Grid& _grid;
    std::span<const KeepClear> _keepClear;
    size_t _words;
    std::vector<uint64_t> _columns;
    std::vector<uint64_t> _rows;
    bool _within;
};

/// The indices of the starts, the nearest to `towards` first; of starts as near, the least first.
std::vector<int> NearestFirst(std::span<const float> starts, float towards)
{
    std::vector<int> order;
    order.reserve(starts.size());
    // The starts ascend, so the nearest lie on either side of where `towards` would stand among them.
    int above = static_cast<int>(std::ranges::lower_bound(starts, towards) - starts.begin());
    int below = above - 1;
    while (below >= 0 || above < static_cast<int>(starts.size())) {
        const bool takeBelow = above >= static_cast<int>(starts.size())
            || (below >= 0 && std::abs(starts[below] - towards) <= std::abs(starts[above] - towards));
        order.push_back(takeBelow ? below-- : above++);
    }
    return order;
}

}  // namespace

Rect Grid::Box(int index) const
{
    const int rows = static_cast<int>(Ys.size());
    return {Xs[index / rows], Ys[index % rows], Size.x, Size.y};
}

std::optional<int> FirstClear(std::span<const Place> places, std::span<const KeepClear> keepClear, const Rect& bounds)
{
    CheckWeights(keepClear);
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
        // A place that already covers more than the best can only lose.
        const float enough = best ? best->Covered : std::numeric_limits<float>::max();
        if (const float covered = CoveredBy(places[index], keepClear, bounds, enough); !best || covered < best->Covered)
            best = Room{index, covered};
    }
    return best;
}

std::optional<Room> FindRoom(const Grid& grid, std::span<const KeepClear> keepClear, const Rect& bounds)
{
    CheckWeights(keepClear);
    const Reach reach(grid, keepClear, bounds);
    std::optional<Room> best;
    for (int index = 0; index < grid.Count(); ++index) {
        const Rect box = grid.Box(index);
        // A place that already covers more than the best can only lose. What the box does not reach adds nothing, and
        // adding nothing changes no sum.
        const float enough = best ? best->Covered : std::numeric_limits<float>::max();
        float covered = OutsideOf(box, bounds);
        reach.ForEach(index, [&](const KeepClear& thing) {
            covered += CoveredOf(box, thing.Box, thing.Weight);
            return covered <= enough;
        });
        if (!best || covered < best->Covered)
            best = Room{index, covered};
        // A clear place is the first of the least, and none later is wanted more.
        if (best->Covered <= 0)
            break;
    }
    return best;
}

std::optional<int> NearestClear(
    const Grid& grid, Vec2 towards, std::span<const KeepClear> keepClear, const Rect& bounds)
{
    CheckWeights(keepClear);
    const int rows = static_cast<int>(grid.Ys.size());
    const std::vector<int> rowOrder = NearestFirst(grid.Ys, towards.y);
    const Reach reach(grid, keepClear, bounds);
    std::optional<int> best;
    float nearest = std::numeric_limits<float>::max();
    for (const int x : NearestFirst(grid.Xs, towards.x)) {
        // No box of a column lies nearer than the column itself, and the columns come nearest first.
        if (glm::distance(Vec2(grid.Xs[x], towards.y), towards) > nearest)
            break;
        for (const int y : rowOrder) {
            const int index = x * rows + y;
            const Rect box = grid.Box(index);
            const float distance = glm::distance(box.Min(), towards);
            // The rest of the column lies farther.
            if (distance > nearest)
                break;
            if ((best && distance == nearest && index > *best) || !reach.Within(index, bounds))
                continue;
            bool clear = true;
            reach.ForEach(index, [&](const KeepClear& thing) {
                clear = CoveredOf(box, thing.Box, thing.Weight) <= 0;
                return clear;
            });
            if (!clear)
                continue;
            best = index;
            nearest = distance;
        }
    }
    return best;
}

}  // namespace engine
