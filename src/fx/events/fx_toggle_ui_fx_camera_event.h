#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/screen/fx_camera_modifier_track.h"

/// Raises or lowers the request that moves the post effects onto the interface's camera.
class FXToggleUIFXCameraEvent : public FXTrackEvent<FXCameraModifierTrack> {
public:
    static void Describe(base::Type<FXToggleUIFXCameraEvent>& type);

    void StartEvent() override;

    bool enable = true;
};
