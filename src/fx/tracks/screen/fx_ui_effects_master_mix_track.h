#pragma once

#include "fx/tracks/screen/fx_curve_track.h"

/// Blends from the bloom and vignette of the scene to those of the interface.
class FXUIEffectsMasterMixTrack : public FXCurveTrack {
public:
    static void Describe(base::Type<FXUIEffectsMasterMixTrack>& type);

    engine::Curve contribution = engine::Curve::Constant(0);

protected:
    void Apply(float t) override;
};
