#pragma once

#include "base/list.h"

#include <string>

/// What the tutorial's dimmer does at the step on screen now. The screen is drawn twice in one frame, with the dimmer
/// and without it, and the two pictures are compared: outside what the step shows, the dimmer must darken; on the
/// anchor, the bubble and the pointer, which stand above it, it must leave the pixels as they were.
struct DimmerSight {
    /// Nothing to look at when the step asks for no dimmer.
    static DimmerSight Now();

    /// One line for each fault: no dimmer where the step asks for one, nothing darkened around it, or the anchor, the
    /// bubble, the portrait or the pointer darkened with the rest.
    List<std::string> Faults() const;

    std::string Step;
    bool Asked = false;
    int Dimmers = 0;
    /// How bright the screen outside what the step shows is with the dimmer, against without it.
    double Rest = 1;
    struct Part {
        std::string What;
        /// The share of its pixels that the dimmer left as bright as they were.
        double Kept = 0;
    };
    List<Part> Parts;
};
