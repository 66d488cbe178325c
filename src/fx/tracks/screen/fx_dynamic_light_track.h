#pragma once

#include "fx/core/fx_track.h"

/// Shows a template with a `PointLightController`, which is dark until an event switches it on.
class FXDynamicLightTrack : public FXTrack {
public:
    void Reset() override;
    void Initialize() override;
    void Stop() override;

protected:
    void OnCreated() override;
    std::string_view MainEventId() const override { return "FXDynamicLightEvent"; }
};
