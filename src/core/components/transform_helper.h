#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/decoration.h"

/// Keeps a piece of scenery in motion: turns it at a steady rate or along a curve, and moves it between two local
/// positions.
class TransformHelper : public Component, public engine::IDecoration {
public:
    enum class RotationType { SIMPLE, FANCY };
    enum class WrapMode { LOOP, ONCE, PINGPONG, CLAMPATEND };

    static void Describe(base::Type<TransformHelper>& type);

    /// Starts both motions again.
    void Refresh();

    bool useRotation = true;
    RotationType currentRotationType = RotationType::SIMPLE;
    /// Degrees a second, for `SIMPLE`.
    Vec3 rotationRate;
    Vec3 startRotationVector;
    Vec3 endRotationVector;
    engine::Curve fancyRotationCurve = engine::Curve::Linear(0, 0, 1, 0);
    WrapMode curveWrapMode = WrapMode::LOOP;
    float RotationTime = 1;
    float rotationCurveTime = 0;
    bool updateRotationTimer = true;
    /// True is forward.
    bool rotationTimerDirection = true;

    bool useTranslation = true;
    Vec3 startTranslation;
    Vec3 endTranslation;
    engine::Curve translationCurve = engine::Curve::Linear(0, 0, 1, 0);
    WrapMode translateWrapMode = WrapMode::LOOP;
    float TranslateTime = 1;
    float translateCurveTime = 0;
    bool updateTranslationTimer = true;
    bool translateTimerDirection = true;

protected:
    void OnStarted() override { Refresh(); }
    void Tick() override;

private:
    void Turn();
    void Move();
};

DESCRIBE_ENUM(TransformHelper::RotationType, SIMPLE, FANCY);
DESCRIBE_ENUM(TransformHelper::WrapMode, LOOP, ONCE, PINGPONG, CLAMPATEND);
