/*
 * Sends the layers of the lighting track to the global vertex light mixer, so the tint isn't bound
 * to one figure.
 */
#pragma once

#include "fx/tracks/screen/fx_lighting_track.h"

/// Tints the light of the whole scene.
class FXEnvironmentLightingTrack : public FXLightingTrack {
public:
    static void Describe(base::Type<FXEnvironmentLightingTrack>& type);

protected:
    RenderGlobals::VertexLightMixer& MixerOf(RenderGlobals& globals) const override
    {
        return globals.GlobalVertexLightMixer;
    }
};
