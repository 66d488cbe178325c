/*
 * Silences a trail on Reset and Stop, and turns the whole track off at creation when the render
 * profile's trail setting contains "Low". Without a profile the track keeps its active state.
 */
#include "fx/tracks/fx_trail_track.h"

#include "base/text.h"
#include "base/type.h"
#include "engine/render/trail_renderer.h"
#include "fx/core/fx_globals.h"

REGISTER_TYPE(FXTrailTrack);

void FXTrailTrack::Reset()
{
    FXTrack::Reset();
    Stop();
}

void FXTrailTrack::Stop()
{
    if (const Ref<engine::TrailRenderer> trail = InstanceComponent<engine::TrailRenderer>())
        trail->Emitting = false;
}

void FXTrailTrack::OnCreated()
{
    if (const Ptr<RenderProfile> profile = FXGlobals::Profile(); profile && base::Contains(profile->fx_trails, "Low"))
        SetIsActive(false);
    FXTrack::OnCreated();
}
