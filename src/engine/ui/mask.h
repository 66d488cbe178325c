#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// Cuts what lies below its object to its rectangle, for the eye and for touches.
class Mask : public UiComponent {
public:
    static void Describe(base::Type<Mask>& type);

    /// The part of the object's space that shows; none lets everything show. Asked whenever the canvas is walked.
    virtual std::optional<Rect> PerformClipping() const;

    /// Moves the edges inwards.
    Insets Padding;
    /// Rounds the corners; half the side or more gives a circle. Only the innermost round mask counts.
    float Radius = 0;
};

}  // namespace engine
