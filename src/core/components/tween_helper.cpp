/*
 * Starts a routine that places the object at one end and hands it to a repeating tween.
 */
#include "core/components/tween_helper.h"

#include "base/type.h"
#include "engine/animation/tween.h"

using engine::Tween;

void TweenHelper::Describe(base::Type<TweenHelper>& type)
{
    type.Base<Component>()
        .Field("startPosition", &TweenHelper::startPosition)
        .Field("endPosition", &TweenHelper::endPosition);
}

void TweenHelper::OnStarted()
{
    StartRoutine(StartSwaying());
}

Routine TweenHelper::StartSwaying()
{
    // Ends the object's earlier tweens first, so that none competes with the new one for its
    // position.
    Tween::Stop(Object());
    co_await FixedStep();
    Object()->SetPosition(startPosition);
    Tween::MoveTo(Object(), endPosition, {.Ease = engine::Easing::InOutExpo, .Repeats = Tween::Repeat::PingPong});
}
