#pragma once

#include "fx/tracks/screen/fx_post_effect_track.h"

/// A post-effect track with a third layer, for the channel AILMENT.
class FXThreeLayerTrack : public FXPostEffectTrack {
public:
    static void Describe(base::Type<FXThreeLayerTrack>& type);

    bool anotherAdditiveActive = false;
    float multiplierOverride3 = 100;
    engine::Curve contribution3 = engine::Curve::Constant(0);

protected:
    void WriteLayers(RenderGlobals::PostEffectsMixer& mixer, float t) const override;
};
