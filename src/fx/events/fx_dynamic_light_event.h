/*
 * Declares a light event that acts at its start and, through UpdateEvent, also follows the track's
 * time for previews.
 */
#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/screen/fx_dynamic_light_track.h"

/// Switches the track's light on or off.
class FXDynamicLightEvent : public FXTrackEvent<FXDynamicLightTrack> {
public:
    static void Describe(base::Type<FXDynamicLightEvent>& type);

    void StartEvent() override;
    void UpdateEvent(float time) override;

    bool lightEnabled = true;
};
