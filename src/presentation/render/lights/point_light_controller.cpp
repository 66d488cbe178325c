/*
 * Runs a light's intensity and colour through a timed cycle. Evaluate reads the curve at the
 * timer's share of the cycle, advances the timer, and then reads the gradient. It relies on the
 * curve's start and length that ResetTimers has stored, which is why that method runs after the
 * fields are read. On destruction the light goes dark and leaves RenderGlobals.
 */
#include "presentation/render/lights/point_light_controller.h"

#include "base/type.h"
#include "presentation/render/render_globals.h"

void PointLightController::Describe(base::Type<PointLightController>& type)
{
    type.Base<Component>()
        .Field("currentColor", &PointLightController::currentColor)
        .Field("gradient", &PointLightController::gradient)
        .Field("currentIntensity", &PointLightController::currentIntensity)
        .Field("nominalIntensity", &PointLightController::nominalIntensity)
        .Field("multiplier", &PointLightController::multiplier)
        .Field("loopMode", &PointLightController::loopMode)
        .Field("intensityCurve", &PointLightController::intensityCurve)
        .Field("useIntensityCurve", &PointLightController::useIntensityCurve)
        .Field("intensity_time", &PointLightController::intensity_time)
        .Field("updateLight", &PointLightController::updateLight)
        .AfterRead(&PointLightController::ResetTimers);
}

void PointLightController::Tick()
{
    // A light without a bucket stands still: its timer, colour and intensity keep their last
    // values.
    if (lightBucket != LightBucket::NONE)
        Evaluate();
}

void PointLightController::OnDestroyed()
{
    currentColor = Color::Black;
    currentIntensity = 0;
    multiplier = 0;
    if (const Ref<RenderGlobals> globals = RenderGlobals::Instance())
        globals->RemovePointLight(this);
}

void PointLightController::Evaluate()
{
    const bool followsCurve = useIntensityCurve && intensityCurve.KeyCount() > 0;
    if (updateLight && followsCurve) {
        // Maps the cycle onto the span of the curve's keys. With keys from 2 to 6 and a cycle of 8
        // seconds, a timer at 2 gives a progress of 0.25 and reads the curve at 0.25 * 4 + 2 = 3.
        currentIntensity
            = nominalIntensity * intensityCurve.Evaluate(Progress() * intensityCurveTime + intensityCurveOffset);
        // Comes after the curve is read, so the first evaluation shows the curve's start.
        AdvanceTimer();
    } else if (updateLight && intensity_timer >= intensity_time) {
        intensity_timer = 0;
        if (enablePreview)
            preview_time = 0;
    }
    currentColor = gradient.Evaluate(Progress());
}

float PointLightController::Progress() const
{
    // A cycle of no length stays at its start, which also avoids a division by zero.
    return intensity_time > 0 ? intensity_timer / intensity_time : 0;
}

void PointLightController::AdvanceTimer()
{
    intensity_timer += engine::Time::Delta() * intensity_direction;
    if (intensity_timer >= intensity_time) {
        // LOOP drops the overshoot: in a cycle of 1 second, 1.02 becomes 0 and not 0.02. The other
        // modes hold the timer at the end.
        intensity_timer = loopMode == LoopMode::LOOP ? 0 : intensity_time;
        // From here the timer runs backwards until it reaches 0, where the branch below turns it
        // round again.
        if (loopMode == LoopMode::PINGPONG)
            intensity_direction = -1;
    } else if (intensity_timer <= 0 && loopMode == LoopMode::PINGPONG) {
        intensity_timer = 0;
        intensity_direction = 1;
    }
}

void PointLightController::ResetTimers()
{
    intensity_timer = 0;
    intensity_direction = 1;
    intensityCurveOffset = intensityCurve.StartTime();
    intensityCurveTime = intensityCurve.EndTime() - intensityCurve.StartTime();
}

void PointLightController::Simulate(float t)
{
    enablePreview = true;
    if (loopMode == LoopMode::LOOP)
        preview_time = intensity_time - std::fmod(t, intensity_time);
    else if (loopMode == LoopMode::NONE)
        preview_time = t;
    preview_time *= intensity_direction;
}
