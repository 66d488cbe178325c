#pragma once

#include "fx/core/fx_track.h"

/// The base of the tracks that show nothing themselves, and turn curves over the effect's length into settings.
class FXCurveTrack : public FXTrack {
public:
    bool UsesPrefab() const override { return false; }
    void UpdateTrack(float time) final;

protected:
    /// t is 0 at the effect's start and 1 at its end.
    virtual void Apply(float t) = 0;
};
