/*
 * Ties the post effect track to the profile's distortion switch and to the distortion mixer,
 * adding no state.
 */
#pragma once

#include "fx/tracks/screen/fx_post_effect_track.h"

/// Drives the distortion of the scene.
class FXDistortionTrack : public FXPostEffectTrack {
protected:
    bool IsAllowedBy(const RenderProfile& profile) const override { return profile.postfx_distortion; }
    RenderGlobals::PostEffectsMixer& MixerOf(RenderGlobals& globals) const override { return globals.DistortionMixer; }
};
