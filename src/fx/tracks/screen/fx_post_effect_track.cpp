/*
 * Turns the curves of a post effect into writes to a mixer. Apply fetches the render globals, asks
 * the subclass through MixerOf which mixer is meant, and hands it to WriteLayers, which a subclass
 * can extend.
 */
#include "fx/tracks/screen/fx_post_effect_track.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"

void FXPostEffectTrack::Describe(base::Type<FXPostEffectTrack>& type)
{
    type.Base<FXTrack>()
        .Field("baseActive", &FXPostEffectTrack::baseActive)
        .Field("multiplierOverride", &FXPostEffectTrack::multiplierOverride)
        .Field("contribution", &FXPostEffectTrack::contribution)
        .Field("additiveActive", &FXPostEffectTrack::additiveActive)
        .Field("multiplierOverride2", &FXPostEffectTrack::multiplierOverride2)
        .Field("contribution2", &FXPostEffectTrack::contribution2);
}

void FXPostEffectTrack::OnCreated()
{
    // The profile's answer is set before the base class runs its OnCreated. Without a profile the
    // active state stays as it was.
    if (const Ptr<RenderProfile> profile = FXGlobals::Profile())
        SetIsActive(IsAllowedBy(*profile));
    FXTrack::OnCreated();
}

void FXPostEffectTrack::Apply(float t)
{
    if (const Ref<RenderGlobals> globals = RenderGlobals::Instance())
        WriteLayers(MixerOf(*globals), t);
}

void FXPostEffectTrack::WriteLayers(RenderGlobals::PostEffectsMixer& mixer, float t) const
{
    // A layer that is off writes nothing, not even a 0, so its channel is left as it is.
    if (baseActive)
        mixer.SetOverrideChannel(RenderGlobals::OverrideChannel::MOVE, multiplierOverride, contribution.Evaluate(t));
    if (additiveActive)
        mixer.SetOverrideChannel(RenderGlobals::OverrideChannel::HIT, multiplierOverride2, contribution2.Evaluate(t));
}
