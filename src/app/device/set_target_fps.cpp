/*
 * Makes `TargetFPS` known to the type system by name.
 */
#include "app/device/set_target_fps.h"

#include "base/type.h"

void SetTargetFPS::Describe(base::Type<SetTargetFPS>& type)
{
    type.Base<Component>().Field("TargetFPS", &SetTargetFPS::TargetFPS);
}
