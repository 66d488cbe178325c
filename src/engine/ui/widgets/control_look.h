#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/control.h"

namespace engine {

/// Shows the state of the control on its object: the face dips while it is pressed, and is grey while it is off.
class ControlLook final : public Component, public IPressHandler {
public:
    static void Describe(base::Type<ControlLook>& type);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }

    Ref<CanvasGroup> Face;
    /// The share of its size that the pressed face loses.
    float Dip = 0.07f;
    /// Greys the face as if the control were off, while it still takes touches: for a control that tells, when
    /// tapped, why it cannot be used.
    bool LooksOff = false;

private:
    void OnEnabled() override;
    void LateTick() override;

    Ref<Control> _control;
    bool _pressed = false;
    /// From 0 at rest to 1 when fully pressed.
    float _depth = 0;
};

}  // namespace engine
