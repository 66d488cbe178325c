/*
 * Sends the three inherited layers to UIBloomMixer, and lets postfx_bloom in the render profile
 * decide whether the track is active.
 */
#pragma once

#include "fx/tracks/screen/fx_three_layer_track.h"

/// Drives the bloom of the interface.
class FXUIBloomTrack : public FXThreeLayerTrack {
protected:
    bool IsAllowedBy(const RenderProfile& profile) const override { return profile.postfx_bloom; }
    RenderGlobals::PostEffectsMixer& MixerOf(RenderGlobals& globals) const override { return globals.UIBloomMixer; }
};
