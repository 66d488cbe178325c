#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_prop_track.h"

/// Destroys the prop that was spawned under an id.
class FXDestroyPropEvent : public FXTrackEvent<FXPropTrack> {
public:
    static void Describe(base::Type<FXDestroyPropEvent>& type);

    void StartEvent() override;

    std::string propId;
};
