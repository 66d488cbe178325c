#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_ec_track.h"

/// Ends the general effect that its track started under an instance id.
class FXStopECEvent : public FXTrackEvent<FXECTrack> {
public:
    static void Describe(base::Type<FXStopECEvent>& type);

    void StartEvent() override;

    std::string instanceId;
};
