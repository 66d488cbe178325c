#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/screen/fx_flare_track.h"

/// Switches the track's lens flare on or off.
class FXEnableFlareEvent : public FXTrackEvent<FXFlareTrack> {
public:
    static void Describe(base::Type<FXEnableFlareEvent>& type);

    void StartEvent() override;
    void ResetEvent() override;

    bool flareEnabled = true;

private:
    Ref<engine::LensFlare> currentFlare;
};
