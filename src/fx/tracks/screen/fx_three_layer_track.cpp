/*
 * Adds one more curve to the two that the base class writes, using the same mixer and the same
 * time.
 */
#include "fx/tracks/screen/fx_three_layer_track.h"

#include "base/type.h"

void FXThreeLayerTrack::Describe(base::Type<FXThreeLayerTrack>& type)
{
    type.Base<FXPostEffectTrack>()
        .Field("anotherAdditiveActive", &FXThreeLayerTrack::anotherAdditiveActive)
        .Field("multiplierOverride3", &FXThreeLayerTrack::multiplierOverride3)
        .Field("contribution3", &FXThreeLayerTrack::contribution3);
}

void FXThreeLayerTrack::WriteLayers(RenderGlobals::PostEffectsMixer& mixer, float t) const
{
    // The override replaces the base version, so without this call the MOVE and HIT layers would
    // never be written.
    FXPostEffectTrack::WriteLayers(mixer, t);
    if (anotherAdditiveActive)
        mixer.SetOverrideChannel(
            RenderGlobals::OverrideChannel::AILMENT, multiplierOverride3, contribution3.Evaluate(t));
}
