#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component that moves on in the animation phase of each frame, after routines and before `LateTick`.
class Animated : public Component {
public:
    static void AdvanceAll();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Advance(float seconds) = 0;
};

}  // namespace engine
