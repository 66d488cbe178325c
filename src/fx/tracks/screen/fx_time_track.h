#pragma once

#include "fx/tracks/screen/fx_curve_track.h"

/// Slows or hurries the battle while the effect plays.
class FXTimeTrack : public FXCurveTrack {
public:
    static void Describe(base::Type<FXTimeTrack>& type);

    engine::Curve timeScale = engine::Curve::Constant(1);

protected:
    void Apply(float t) override;
};
