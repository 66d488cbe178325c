#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_prop_track.h"

/// Puts a copy of the track's prop into the scene, where it outlives the effect.
class FXSpawnPropEvent : public FXTrackEvent<FXPropTrack> {
public:
    static void Describe(base::Type<FXSpawnPropEvent>& type);

    void StartEvent() override;

    std::string propId;
};
