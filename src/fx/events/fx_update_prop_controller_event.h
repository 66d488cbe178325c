#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_prop_track.h"

/// Shows or hides one of the figure's own props.
class FXUpdatePropControllerEvent : public FXTrackEvent<FXPropTrack> {
public:
    static void Describe(base::Type<FXUpdatePropControllerEvent>& type);

    void StartEvent() override;
    void Initialize() override;

    bool isEnabled = true;
    int propIndex = 0;
};
