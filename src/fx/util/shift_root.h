#pragma once

#include "engine/scene/component.h"

/// Sits on a canvas, and gives the shifts in screen space its scale.
class ShiftRoot : public Component {
public:
    /// The canvas's units in one of the world's; 0 until a root has started.
    static inline float RootScale = 0;

protected:
    void OnStarted() override;
};
