#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "engine/ui/rect_transform.h"

#include <limits>

namespace engine {
class Control;
}

namespace QEL::Stavik::UI {

/// Stands a throbber's sign, which shows over whatever screen the player is waiting on, at the first of its places
/// that covers no words, no frame of a popup or alert (their titles are on them), and no control that a finger could
/// reach there once the wait is over: the corner of the hub holds its main button. Where words hold every place it may
/// cover them, where frames do it may cover those, and where controls do it keeps to the first.
class ThrobberPlacement : public Component {
public:
    static void Describe(base::Type<ThrobberPlacement>& type);

    Ref<RectTransform> Sign;
    /// Rectangles of the sign's size, in the order of preference.
    List<Ref<RectTransform>> Places;

private:
    struct Shown {
        Ref<engine::Control> Control;
        engine::Rect Pixels;
    };

    /// What the sign draws of its rectangle, in fractions of it: its words are as long as the language makes them.
    struct Footprint {
        Vec2 Min{0, 0};
        Vec2 Max{1, 1};
        /// In pixels; 0 before the sign has drawn.
        float Height = 0;

        engine::Rect At(const engine::Rect& place) const;
    };

    void OnEnabled() override;
    void LateTick() override;

    void Choose();
    void Place(const Ref<RectTransform>& place);
    Footprint MeasureFootprint() const;
    /// The frames of the popups and alerts that show, titles and all.
    List<engine::Rect> FramesOnScreen(const Footprint& footprint) const;
    List<Shown> ControlsUnderPlaces() const;
    List<engine::Rect> WordsOnPlaces() const;
    bool HoldsControl(const engine::Rect& place, const List<Shown>& controls) const;
    /// Whether a tap at that point of the screen would reach the control, under the waiting's own windows.
    bool Reaches(Vec2 point, const Ref<engine::Control>& control) const;
    /// Whether another window lies over that point of the object, as a popup over the hub's words.
    bool IsHidden(const Ref<SceneObject>& object, Vec2 point) const;
    bool IsWaiting(const Ref<SceneObject>& object) const;

    /// Where the sign stands; empty until it is first shown.
    Ref<RectTransform> _place;
    /// Whether windows showed when it was chosen.
    bool _besideFrames = false;
    static constexpr double Never = std::numeric_limits<double>::infinity();
    /// Since when words have lain under the sign, or `Never`.
    double _wordsUnderSince = Never;
    /// The game times of the last choice and of the sign's coming: the screen beneath may change while it shows.
    double _chosenAt = 0;
    double _enabledAt = 0;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::ThrobberPlacement;
