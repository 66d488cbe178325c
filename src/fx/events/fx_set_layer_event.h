#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_particle_track.h"

/// Moves the track's instance to another render layer.
class FXSetLayerEvent : public FXTrackEvent<FXParticleTrack> {
public:
    static void Describe(base::Type<FXSetLayerEvent>& type);

    void StartEvent() override;

    int layer = 0;
    bool includeChildren = true;
};
