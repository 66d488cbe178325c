#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_particle_track.h"
#include "fx/tracks/screen/fx_dynamic_light_track.h"

/// Lets go of the track's instance, which then stays where it is, or has it follow its bone again.
class FXAttachEvent : public FXTrackEvent<FXParticleTrack, FXDynamicLightTrack> {
public:
    static void Describe(base::Type<FXAttachEvent>& type);

    void StartEvent() override;

    bool attach = true;
};
