/*
 * Ties the three-layer track to the profile's bloom switch and the bloom mixer, and applies the
 * effect's end when destroyed.
 */
#pragma once

#include "fx/tracks/screen/fx_three_layer_track.h"

/// Drives the bloom of the scene.
class FXBloomTrack : public FXThreeLayerTrack {
protected:
    void OnDestroyed() override;

    bool IsAllowedBy(const RenderProfile& profile) const override { return profile.postfx_bloom; }
    RenderGlobals::PostEffectsMixer& MixerOf(RenderGlobals& globals) const override { return globals.BloomMixer; }
};
