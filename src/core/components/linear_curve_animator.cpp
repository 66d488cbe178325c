/*
 * Each tick samples a curve at a timer, blends between two end values and then advances the timer.
 * Translation and rotation have separate timers and directions but share one loop mode.
 */
#include "core/components/linear_curve_animator.h"

#include "base/type.h"

void LinearCurveAnimator::Describe(base::Type<LinearCurveAnimator>& type)
{
    type.Base<Component>()
        .Field("loopMode", &LinearCurveAnimator::loopMode)
        .Field("translate", &LinearCurveAnimator::translate)
        .Field("startPosition", &LinearCurveAnimator::startPosition)
        .Field("endPosition", &LinearCurveAnimator::endPosition)
        .Field("translationCurve", &LinearCurveAnimator::translationCurve)
        .Field("translation_time", &LinearCurveAnimator::translation_time)
        .Field("rotate", &LinearCurveAnimator::rotate)
        .Field("startRotation", &LinearCurveAnimator::startRotation)
        .Field("endRotation", &LinearCurveAnimator::endRotation)
        .Field("rotationCurve", &LinearCurveAnimator::rotationCurve)
        .Field("rotation_time", &LinearCurveAnimator::rotation_time);
}

void LinearCurveAnimator::OnCreated()
{
    // Replaces a start position set through the described field.
    startPosition = Object()->Position();
}

void LinearCurveAnimator::Tick()
{
    // A curve without keys leaves the position alone and its timer still.
    if (translate && translationCurve.KeyCount() > 0) {
        Object()->SetPosition(engine::Lerp(startPosition, endPosition, translationCurve.Evaluate(translation_timer)));
        Advance(translation_timer, translation_direction, translation_time);
    }
    if (rotate && rotationCurve.KeyCount() > 0) {
        Object()->SetLocalEulerAngles(engine::Lerp(startRotation, endRotation, rotationCurve.Evaluate(rotation_timer)));
        Advance(rotation_timer, rotation_direction, rotation_time);
    }
}

// The length both slows the timer and bounds it, so a pass takes the square of the length in seconds.
void LinearCurveAnimator::Advance(float& timer, float& direction, float length) const
{
    // With a length of 2 the timer gains 0.5 a second, so it reaches 2 after 4 seconds, and the
    // curve is sampled from 0 to 2.
    timer += engine::Time::Delta() / length * direction;
    if (timer >= length) {
        // LOOP drops any overshoot. The other modes hold the timer at the length, where NONE
        // stays, meeting this bound again every tick.
        timer = loopMode == LoopMode::LOOP ? 0 : length;
        if (loopMode == LoopMode::PINGPONG)
            direction = -1;
    } else if (timer <= 0 && loopMode == LoopMode::PINGPONG) {
        timer = 0;
        direction = 1;
    }
}
