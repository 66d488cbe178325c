#pragma once

#include "fx/core/fx_track.h"

/// Holds the camera shakes of an effect.
class FXCameraShakeTrack : public FXTrack {
public:
    bool UsesPrefab() const override { return false; }

protected:
    std::string_view MainEventId() const override { return "FXShakeCameraEvent"; }
};
