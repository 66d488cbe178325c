#pragma once

#include "base/list.h"

#include <optional>
#include <string>

/// What the tutorial's dimmer does at the step on screen now. The screen is drawn twice in one frame, with the dimmer
/// and without it, and the two pictures are compared: outside what the step shows, the dimmer must darken; on the
/// anchor, the bubble and the pointer, which stand above it, it must leave the pixels as they were.
struct DimmerSight {
    /// Nothing to look at when the step asks for no dimmer.
    static DimmerSight Now();

    /// One line for each fault: no dimmer where the step asks for one, nothing darkened around it, the anchor, the
    /// bubble, the portrait or the pointer darkened with the rest, on a popup what it shows or the counts of the top
    /// bars behind it darkened or the ground between their plates left lit, a hard edge round an anchor under the
    /// interface, or the guide under what it should stand over.
    List<std::string> Faults() const;

    std::string Step;
    bool Asked = false;
    int Dimmers = 0;
    /// How much of its own light the screen outside what the step shows keeps with the dimmer, beyond the dimmer's
    /// colour that it mixes in.
    double Rest = 1;
    struct Part {
        std::string What;
        /// The share of its pixels that the dimmer left as bright as they were.
        double Kept = 0;
    };
    List<Part> Parts;
    /// On a popup, between each two counters of the top bars behind, the middle of the ground that parts their plates.
    List<Part> Between;
    /// Of the bubble, the portrait and the name plate, the share of their pixels that they change by being drawn:
    /// little where something lies over them.
    List<Part> GuideShown;
    /// Round an anchor that lies under the interface, as a medallion of a map does, the pixels that the dimmer's edge
    /// takes from open to dark, the middle of the ways out.
    std::optional<int> HoleEdge;
};
