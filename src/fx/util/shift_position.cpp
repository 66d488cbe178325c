/*
 * Moves an object from a start point read in Init to an end point worked out in Activate, by the
 * progress of the base's clock.
 */
#include "fx/util/shift_position.h"

#include "base/type.h"

void ShiftPosition::Describe(base::Type<ShiftPosition>& type)
{
    type.Base<ShiftBase>()
        .Field("Delta", &ShiftPosition::Delta)
        .Field("UseLocalPositionAsStart", &ShiftPosition::UseLocalPositionAsStart);
}

void ShiftPosition::Init()
{
    _from = UseLocalPositionAsStart ? Object()->LocalPosition() : Object()->Position();
    ShiftBase::Init();
}

void ShiftPosition::Activate()
{
    ShiftBase::Activate();
    _to = _from + Delta / ScreenScale();
}

void ShiftPosition::UpdateAction()
{
    // A zero scale divides a zero Delta axis as 0 / 0, and a NaN position must not reach the
    // object.
    if (!Active() || glm::any(glm::isnan(_to)))
        return;
    const Vec3 position = engine::Lerp(_from, _to, Progress());
    if (ConvertToScreenSpace)
        Object()->SetPosition(position);
    else
        Object()->SetLocalPosition(position);
    ShiftBase::UpdateAction();
}
