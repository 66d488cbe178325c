#pragma once

#include "engine/scene/gradient.h"
#include "fx/tracks/screen/fx_curve_track.h"
#include "presentation/render/render_globals.h"

/// Tints a vertex light, in layers that write the channels MOVE, HIT and AILMENT of its mixer.
/// Nothing clears a channel afterwards, so a contribution must end at 0.
class FXLightingTrack : public FXCurveTrack {
public:
    static void Describe(base::Type<FXLightingTrack>& type);

    bool baseActive = true;
    engine::Gradient colorOverride;
    engine::Curve multiplierOverride = engine::Curve::Constant(1);
    engine::Curve contribution = engine::Curve::Constant(0);

    bool additiveActive = false;
    engine::Gradient colorOverride2;
    engine::Curve multiplierOverride2 = engine::Curve::Constant(1);
    engine::Curve contribution2 = engine::Curve::Constant(0);

    bool anotherAdditiveActive = false;
    engine::Gradient colorOverride3;
    engine::Curve multiplierOverride3 = engine::Curve::Constant(1);
    engine::Curve contribution3 = engine::Curve::Constant(0);

protected:
    void Apply(float t) final;

    virtual RenderGlobals::VertexLightMixer& MixerOf(RenderGlobals& globals) const = 0;
};
