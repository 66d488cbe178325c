/*
 * Both methods consist of the `NOT_BUILT()` macro and nothing else.
 */
#include "presentation/render/point_light_controller.h"

#include "base/not_built.h"

void PointLightController::ResetTimers()
{
    NOT_BUILT();
}

void PointLightController::Simulate(float)
{
    NOT_BUILT();
}
