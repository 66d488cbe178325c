#pragma once

#include "base/list.h"
#include "client/data/tables/progress/fte_data.h"
#include "engine/scene/geometry.h"
#include "engine/scene/scene_object.h"

#include <string>

/// What the tutorial's guide shows at the step on screen now, and what it must leave in sight: the words, buttons and
/// pictures of the window that the step is on (the popup on top, or else the screen with what lies over it, such as
/// the top bar and the battle's callouts, and the fighters on the stage), and what the step points at. Rectangles are
/// in screen pixels.
struct GuideSight {
    struct Thing {
        std::string What;
        engine::Rect Place;
        /// Of the anchor, the pointers, the words and the pictures, which may have siblings of their name.
        Ref<SceneObject> Object = {};
    };

    /// Empty lists when the guide shows nothing.
    static GuideSight Now();
    /// The tutorial's step on screen now, as the game data writes it; none when no step shows.
    static Ptr<FTEData> StepShown();

    /// One line for each thing in sight that the bubble or the portrait lies over.
    List<std::string> Hidden() const;

    /// The step's funnel id, as `fte_hub_welcome_2`.
    std::string Step;
    /// Each line of words on its own, as wide as its letters.
    List<Thing> Words;
    List<Thing> Buttons;
    /// Icons, cards, gems, plates and bars: what `engine::IsPicture` counts, so not a backdrop or a large frame.
    List<Thing> Pictures;
    /// The anchor that the step points at, when it lies on the interface.
    List<Thing> Anchor;
    /// The speech bubble, and the portrait with its name plate.
    List<Thing> Guide;
    /// The finger or arrow that the step shows.
    List<Thing> Pointers;
    /// The fighters on the stage, as the camera shows them, when the step is on the screen.
    List<Thing> Figures;
};
