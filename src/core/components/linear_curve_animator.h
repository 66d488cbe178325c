#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/decoration.h"

/// Moves its object from where it was created to a world position, and may turn it too, each along a curve.
class LinearCurveAnimator : public Component, public engine::IDecoration {
public:
    enum class LoopMode { NONE, LOOP, PINGPONG };

    static void Describe(base::Type<LinearCurveAnimator>& type);

    LoopMode loopMode = LoopMode::NONE;

    bool translate = true;
    Vec3 startPosition;
    Vec3 endPosition;
    engine::Curve translationCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float translation_time = 1;

    bool rotate = false;
    Vec3 startRotation;
    Vec3 endRotation;
    engine::Curve rotationCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float rotation_time = 1;

protected:
    void OnCreated() override;
    void Tick() override;

private:
    void Advance(float& timer, float& direction, float length) const;

    float translation_timer = 0;
    float translation_direction = 1;
    float rotation_timer = 0;
    float rotation_direction = 1;
};

DESCRIBE_ENUM(LinearCurveAnimator::LoopMode, NONE, LOOP, PINGPONG);
