#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/decoration.h"
#include "engine/scene/gradient.h"

/// A point light whose colour and strength run through a cycle, for as long as `RenderGlobals` has room for it.
class PointLightController : public Component, public engine::IDecoration {
public:
    enum class LightBucket { NONE, CHARACTER, ENVIRONMENT };
    enum class LoopMode { NONE, LOOP, PINGPONG };

    static void Describe(base::Type<PointLightController>& type);

    /// Advances the cycle by this frame.
    void Evaluate();
    /// Back to the start of the cycle. Call it after changing the curve.
    void ResetTimers();
    /// Marks the time that a tool previews.
    void Simulate(float t);

    Color currentColor;
    /// The colour over one cycle.
    engine::Gradient gradient;
    float currentIntensity = 1;
    /// The intensity where the curve is 1.
    float nominalIntensity = 1;
    /// The square of the distance at which the light has fallen to half. Never 0.
    float multiplier = 1;

    LoopMode loopMode = LoopMode::NONE;
    /// Stretched over one cycle, whatever the times of its keys.
    engine::Curve intensityCurve = engine::Curve::Constant(1);
    bool useIntensityCurve = true;
    /// The length of the cycle, and the seconds into it.
    float intensity_time = 1;
    float intensity_timer = 0;
    /// The cycle advances.
    bool updateLight = true;

    bool enablePreview = false;
    float preview_time = 0;

    /// `RenderGlobals` sets these two.
    LightBucket lightBucket = LightBucket::NONE;
    bool hasBeenSetup = false;

protected:
    void OnStarted() override { Evaluate(); }
    void Tick() override;
    void OnDestroyed() override;

private:
    float Progress() const;
    void AdvanceTimer();

    float intensityCurveTime = 0;
    float intensityCurveOffset = 0;
    float intensity_direction = 1;
};

DESCRIBE_ENUM(PointLightController::LoopMode, NONE, LOOP, PINGPONG);
