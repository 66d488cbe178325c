/*
 * Sends the three inherited layers to VignetteMixer, and lets postfx_vignette in the render
 * profile decide whether the track is active.
 */
#pragma once

#include "fx/tracks/screen/fx_three_layer_track.h"

/// Darkens the corners of the scene.
class FXVignetteTrack : public FXThreeLayerTrack {
protected:
    bool IsAllowedBy(const RenderProfile& profile) const override { return profile.postfx_vignette; }
    RenderGlobals::PostEffectsMixer& MixerOf(RenderGlobals& globals) const override { return globals.VignetteMixer; }
};
