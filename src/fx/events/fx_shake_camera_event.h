/*
 * Declares the camera shake event, with its stored numbers and the shaker it has found.
 */
#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/screen/fx_camera_shake_track.h"

class Shake;

/// Shakes the camera; `Shake::ApplyShake` explains the numbers.
class FXShakeCameraEvent : public FXTrackEvent<FXCameraShakeTrack> {
public:
    static void Describe(base::Type<FXShakeCameraEvent>& type);

    void StartEvent() override;

    float totalShakes = 0;
    float decay = 0.9f;
    float shakeSpeed = 10;
    // The default leaves the third axis still.
    Vec3 amplitude{1, 1, 0};

private:
    // Held between starts to spare the search.
    Ref<Shake> currentShaker;
};
