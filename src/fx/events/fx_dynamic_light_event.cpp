/*
 * Switches the light of the track's instance when the event starts, and in edit mode also
 * simulates it on each update.
 */
#include "fx/events/fx_dynamic_light_event.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"
#include "presentation/render/lights/point_light_controller.h"

void FXDynamicLightEvent::Describe(base::Type<FXDynamicLightEvent>& type)
{
    type.Base<FXEvent>().Field("lightEnabled", &FXDynamicLightEvent::lightEnabled);
}

void FXDynamicLightEvent::StartEvent()
{
    const Ref<PointLightController> light = InstanceComponent<PointLightController>();
    if (!light)
        return;
    if (FXGlobals::editMode)
        light->enablePreview = true;
    light->SetEnabled(lightEnabled);
    light->updateLight = lightEnabled;
}

void FXDynamicLightEvent::UpdateEvent(float time)
{
    if (!FXGlobals::editMode)
        return;
    // The light gets time since the trigger: at 3 seconds with a TriggerTime of 2 it is simulated
    // at 1.
    if (const Ref<PointLightController> light = InstanceComponent<PointLightController>())
        light->Simulate(time - TriggerTime);
}
