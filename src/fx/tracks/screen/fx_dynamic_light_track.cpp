/*
 * Keeps a point light dark until an event lights it, and disables it on Reset and Stop. The render
 * profile decides at creation whether the track is active at all.
 */
#include "fx/tracks/screen/fx_dynamic_light_track.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"
#include "presentation/render/lights/point_light_controller.h"

REGISTER_TYPE(FXDynamicLightTrack);

void FXDynamicLightTrack::Reset()
{
    FXTrack::Reset();
    Stop();
}

void FXDynamicLightTrack::Initialize()
{
    FXTrack::Initialize();
    const Ref<PointLightController> light = InstanceComponent<PointLightController>();
    if (!light)
        return;
    // The light must neither advance nor show yet: its updating is held, its timers start over and
    // its intensity is 0.
    light->updateLight = false;
    light->ResetTimers();
    light->currentIntensity = 0;
    if (FXGlobals::editMode)
        light->enablePreview = true;
}

void FXDynamicLightTrack::Stop()
{
    if (const Ref<PointLightController> light = InstanceComponent<PointLightController>()) {
        light->enablePreview = true;
        light->SetEnabled(false);
    }
}

void FXDynamicLightTrack::OnCreated()
{
    // Without a profile the track keeps the active state it had.
    if (const Ptr<RenderProfile> profile = FXGlobals::Profile())
        SetIsActive(profile->enviro_vertex_features);
    FXTrack::OnCreated();
}
