#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_trail_track.h"

/// Starts or ends the track's trail.
class FXTrailEvent : public FXTrackEvent<FXTrailTrack> {
public:
    static void Describe(base::Type<FXTrailEvent>& type);

    void StartEvent() override;

    float lifeTime = 0.5f;
    bool emit = false;
};
