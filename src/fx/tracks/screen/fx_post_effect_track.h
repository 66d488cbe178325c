#pragma once

#include "fx/tracks/screen/fx_curve_track.h"
#include "presentation/render/render_globals.h"
#include "presentation/render/render_profile.h"

/// Pulls one post effect towards a value, in layers that write the channels MOVE and HIT of its mixer.
/// Nothing clears a channel afterwards, so a contribution must end at 0.
class FXPostEffectTrack : public FXCurveTrack {
public:
    static void Describe(base::Type<FXPostEffectTrack>& type);

    bool baseActive = true;
    float multiplierOverride = 100;
    engine::Curve contribution = engine::Curve::Constant(0);
    bool additiveActive = false;
    float multiplierOverride2 = 100;
    engine::Curve contribution2 = engine::Curve::Constant(0);

protected:
    void OnCreated() override;
    void Apply(float t) final;

    virtual bool IsAllowedBy(const RenderProfile& profile) const = 0;
    virtual RenderGlobals::PostEffectsMixer& MixerOf(RenderGlobals& globals) const = 0;
    virtual void WriteLayers(RenderGlobals::PostEffectsMixer& mixer, float t) const;
};
