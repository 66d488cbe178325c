/*
 * Drives rotation and translation from one tick, each with its own timer, running flag, direction
 * and wrap mode, so one can stop while the other goes on. On a curve, a motion first applies the
 * pose for its current time and then advances the timer. Starting the component refreshes it,
 * which puts both timers back to 0.
 */
#include "core/components/transform_helper.h"

#include "base/type.h"

namespace {

void Advance(float& time, bool& running, bool& forward, float passSeconds, TransformHelper::WrapMode wrap)
{
    using enum TransformHelper::WrapMode;

    if (!running)
        return;
    // Time is a fraction of a pass: with a pass of 4 seconds, a frame of 0.1 seconds adds 0.025.
    const float step = engine::Time::Delta() / passSeconds;
    time += forward ? step : -step;

    if (time >= 1) {
        // LOOP and ONCE return to 0 without carrying the overshoot over, while PINGPONG and
        // CLAMPATEND stay at 1.
        time = wrap == LOOP || wrap == ONCE ? 0 : 1;
        // Only ONCE stops the timer, and as its time is 0 by now, the object then rests at the
        // curve's value for 0. CLAMPATEND keeps running and is held at 1 again every tick.
        running = wrap != ONCE;
        if (wrap == PINGPONG)
            forward = false;
    } else if (time <= 0 && wrap == PINGPONG) {
        time = 0;
        forward = true;
    }
}

}  // namespace

void TransformHelper::Describe(base::Type<TransformHelper>& type)
{
    type.Base<Component>()
        .Field("useRotation", &TransformHelper::useRotation)
        .Field("currentRotationType", &TransformHelper::currentRotationType)
        .Field("rotationRate", &TransformHelper::rotationRate)
        .Field("startRotationVector", &TransformHelper::startRotationVector)
        .Field("endRotationVector", &TransformHelper::endRotationVector)
        .Field("fancyRotationCurve", &TransformHelper::fancyRotationCurve)
        .Field("curveWrapMode", &TransformHelper::curveWrapMode)
        .Field("RotationTime", &TransformHelper::RotationTime)
        .Field("rotationCurveTime", &TransformHelper::rotationCurveTime)
        .Field("updateRotationTimer", &TransformHelper::updateRotationTimer)
        .Field("rotationTimerDirection", &TransformHelper::rotationTimerDirection)
        .Field("useTranslation", &TransformHelper::useTranslation)
        .Field("startTranslation", &TransformHelper::startTranslation)
        .Field("endTranslation", &TransformHelper::endTranslation)
        .Field("translationCurve", &TransformHelper::translationCurve)
        .Field("translateWrapMode", &TransformHelper::translateWrapMode)
        .Field("TranslateTime", &TransformHelper::TranslateTime)
        .Field("translateCurveTime", &TransformHelper::translateCurveTime)
        .Field("updateTranslationTimer", &TransformHelper::updateTranslationTimer)
        .Field("translateTimerDirection", &TransformHelper::translateTimerDirection)
        .Method("Refresh", &TransformHelper::Refresh);
}

void TransformHelper::Refresh()
{
    // Needed for SIMPLE as well, whose turns add up from the current angles. The position is not
    // set here but by the next tick, if translation is in use.
    Object()->SetLocalEulerAngles(startRotationVector);
    rotationCurveTime = translateCurveTime = 0;
    rotationTimerDirection = translateTimerDirection = true;
    updateRotationTimer = updateTranslationTimer = true;
}

void TransformHelper::Tick()
{
    if (useRotation)
        Turn();
    if (useTranslation)
        Move();
}

void TransformHelper::Turn()
{
    if (currentRotationType == RotationType::SIMPLE) {
        // The rate is scaled by the frame's time, so the speed does not depend on the frame rate.
        // The curve, timer and wrap mode play no part here.
        Object()->Rotate(rotationRate * engine::Time::Delta());
        return;
    }
    const float weight = fancyRotationCurve.Evaluate(rotationCurveTime);
    Object()->SetLocalEulerAngles(engine::Lerp(startRotationVector, endRotationVector, weight));
    Advance(rotationCurveTime, updateRotationTimer, rotationTimerDirection, RotationTime, curveWrapMode);
}

void TransformHelper::Move()
{
    const float weight = translationCurve.Evaluate(translateCurveTime);
    Object()->SetLocalPosition(engine::Lerp(startTranslation, endTranslation, weight));
    Advance(translateCurveTime, updateTranslationTimer, translateTimerDirection, TranslateTime, translateWrapMode);
}
