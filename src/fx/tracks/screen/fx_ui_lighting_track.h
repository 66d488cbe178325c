/*
 * Keeps the behaviour of FXLightingTrack but directs it to UIVertexLightMixer, and describes
 * fields of its own.
 */
#pragma once

#include "fx/tracks/screen/fx_lighting_track.h"

/// Tints the light of the interface.
class FXUILightingTrack : public FXLightingTrack {
public:
    static void Describe(base::Type<FXUILightingTrack>& type);

protected:
    RenderGlobals::VertexLightMixer& MixerOf(RenderGlobals& globals) const override
    {
        return globals.UIVertexLightMixer;
    }
};
