/*
 * Drives scale, brightness and tint of a lens flare from curves over the effect's length.
 * Initialize finds the flare and hides it, UpdateTrack writes its values without showing it, and
 * Reset and Stop hide it again.
 */
#include "fx/tracks/screen/fx_flare_track.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"
#include "presentation/render/render_globals.h"

void FXFlareTrack::Describe(base::Type<FXFlareTrack>& type)
{
    type.Base<FXTrack>()
        .Field("scaleContribution", &FXFlareTrack::scaleContribution)
        .Field("brightnessContribution", &FXFlareTrack::brightnessContribution)
        .Field("tintGradient", &FXFlareTrack::tintGradient);
}

void FXFlareTrack::Reset()
{
    FXTrack::Reset();
    Stop();
}

void FXFlareTrack::Initialize()
{
    FXTrack::Initialize();
    currentFlare = InstanceComponent<engine::LensFlare>();
    Stop();
}

void FXFlareTrack::Stop()
{
    if (currentFlare)
        currentFlare->SetEnabled(false);
}

void FXFlareTrack::UpdateTrack(float time)
{
    // Without an instance, the base class's update is skipped too.
    if (!IsActive() || !PrefabInstance())
        return;
    FXTrack::UpdateTrack(time);
    const std::optional<float> t = NormalizedTime(time);
    if (!t || !currentFlare || !RenderGlobals::Instance())
        return;
    currentFlare->Scale = scaleContribution.Evaluate(*t);
    currentFlare->Brightness = brightnessContribution.Evaluate(*t);
    // Brightness replaces the gradient's own alpha: a brightness of 0.5 gives a tint with alpha
    // 0.5.
    currentFlare->Tint = tintGradient.Evaluate(*t).WithAlpha(currentFlare->Brightness);
}

void FXFlareTrack::OnCreated()
{
    if (const Ptr<RenderProfile> profile = FXGlobals::Profile())
        SetIsActive(profile->fx_flare);
    FXTrack::OnCreated();
}
