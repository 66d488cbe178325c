/*
 * Turns the object a little every tick, by a curve sampled at a timer that goes back to 0 on
 * reaching 1.
 */
#include "core/components/rotate_tween.h"

#include "base/type.h"

void RotateTween::Describe(base::Type<RotateTween>& type)
{
    type.Base<Component>().Field("RotateSpeed", &RotateTween::RotateSpeed).Field("Curve", &RotateTween::Curve);
}

void RotateTween::Tick()
{
    Object()->Rotate({0, 0, -engine::Time::Delta() * RotateSpeed * Curve.Evaluate(_time)});
    _time += engine::Time::Delta();
    if (_time >= 1)
        _time = 0;
}
