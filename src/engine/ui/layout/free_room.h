#pragma once

#include "engine/scene/geometry.h"

#include <optional>
#include <span>

namespace engine {

/// Something that a box laid on the screen should leave in sight.
struct KeepClear {
    Rect Box;
    /// What each unit of its area under the box counts: zero or more, for the search gives up on a place once it
    /// covers more than the best so far. A search refuses a weight below zero.
    float Weight = 1;
    /// Of something that moves, the moment of the box's life at which it lies there; none for what stays.
    std::optional<int> At;
    /// It moves with the place tried, by that place's `Carry`: something that the place itself shifts.
    bool Carried = false;
};

/// One place to try for a box.
struct Place {
    /// The box at each moment of its life: one for a box that stands still, more for one that moves or grows as it
    /// shows, each weighed against what lies there at that moment.
    std::span<const Rect> Boxes;
    /// How far this place shifts the things to keep clear that are `Carried`.
    Vec2 Carry{0};
};

/// The place that a search took.
struct Room {
    int Index = 0;
    /// What it covers, as the search counts it; 0 for a place that leaves all in sight.
    float Covered = 0;
};

/// Boxes of one size whose lower left corners stand at each pair of starts: the places to try on a grid, counted by
/// columns from the least x, and within a column from the least y.
struct Grid {
    /// Each ascending.
    std::span<const float> Xs;
    std::span<const float> Ys;
    Vec2 Size{0};

    int Count() const { return static_cast<int>(Xs.size() * Ys.size()); }
    Rect Box(int index) const;
};

/// Of the places, in the order in which they are wanted, the first that covers least: the area of its boxes outside
/// the bounds, and over each thing to keep clear times that thing's weight, summed over the box's moments. None
/// when there is no place to try.
std::optional<Room> FindRoom(std::span<const Place> places, std::span<const KeepClear> keepClear, const Rect& bounds);

/// Of the places, in the order in which they are wanted, the first that covers nothing, as `FindRoom` counts it; none
/// when each covers something. Much cheaper than `FindRoom` where only a clear place will do, as it gives up on a
/// place at the first thing that it finds under it.
std::optional<int> FirstClear(std::span<const Place> places, std::span<const KeepClear> keepClear, const Rect& bounds);

/// `FindRoom` over the grid's boxes, standing still, in the grid's order.
std::optional<Room> FindRoom(const Grid& grid, std::span<const KeepClear> keepClear, const Rect& bounds);

/// Of the grid's boxes that cover nothing, the nearest by its lower left corner to `towards`, the first in the grid's
/// order of those as near: `FirstClear` over the boxes sorted nearest first. It weighs a column's boxes against only
/// the things that the column reaches, and stops at the first column too far to hold a nearer one.
std::optional<int> NearestClear(
    const Grid& grid, Vec2 towards, std::span<const KeepClear> keepClear, const Rect& bounds);

}  // namespace engine
