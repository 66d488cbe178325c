/*
 * Blends the object's local scale from From to To by the base clock's progress, while a pass is
 * active.
 */
#include "fx/util/shift_scale.h"

#include "base/type.h"

void ShiftScale::Describe(base::Type<ShiftScale>& type)
{
    type.Base<ShiftBase>().Field("From", &ShiftScale::From).Field("To", &ShiftScale::To);
}

void ShiftScale::UpdateAction()
{
    if (!Active())
        return;
    Object()->SetLocalScale(engine::Lerp(From, To, Progress()));
    ShiftBase::UpdateAction();
}
