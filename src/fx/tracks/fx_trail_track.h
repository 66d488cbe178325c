#pragma once

#include "fx/core/fx_track.h"

/// Shows a template with a `TrailRenderer`, which its events switch on and off.
class FXTrailTrack : public FXTrack {
public:
    void Reset() override;
    void Stop() override;

protected:
    void OnCreated() override;
    std::string_view MainEventId() const override { return "FXTrailEvent"; }
};
