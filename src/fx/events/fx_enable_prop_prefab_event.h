#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_prop_track.h"

/// Shows or hides the track's own instance.
class FXEnablePropPrefabEvent : public FXTrackEvent<FXPropTrack> {
public:
    static void Describe(base::Type<FXEnablePropPrefabEvent>& type);

    void StartEvent() override;

    bool isEnabled = true;
};
