#pragma once

#include "base/list.h"
#include "engine/scene/geometry.h"

#include <string>

/// Where the tutorial's pointer lies, and what it lies over besides its anchor. The pointer bobs, so `Look` is called
/// in several frames and takes in every place that it has been.
class PointerSight {
public:
    /// Adds where the pointer is drawn in this frame. Nothing when no pointer shows.
    void Look();
    /// One line for each word or button that it has covered: of the popup that its anchor is on, or else of all that is
    /// not behind a popup. The anchor's own words count, for the hand should lie beside it; its rectangle does not.
    /// A line too when the window's edge has cut it off, or it touches the edge.
    List<std::string> Covered() const;

    bool Seen() const { return !_drawn.IsEmpty(); }

private:
    engine::Rect _drawn;
    /// The same, as far as it reaches, edges of the window or not.
    engine::Rect _whole;
};
