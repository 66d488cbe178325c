#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/decoration.h"

/// Spins its object clockwise about its z axis, at a speed that a curve shapes over each second.
class RotateTween : public Component, public engine::IDecoration {
public:
    static void Describe(base::Type<RotateTween>& type);

    /// Degrees a second where the curve is 1.
    float RotateSpeed = 1;
    engine::Curve Curve = engine::Curve::Constant(1);

protected:
    void Tick() override;

private:
    float _time = 0;
};
