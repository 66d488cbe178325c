#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_particle_track.h"

/// Ends the emission of the track's particles, removes those that live, or both.
class FXResetParticleEvent : public FXTrackEvent<FXParticleTrack> {
public:
    static void Describe(base::Type<FXResetParticleEvent>& type);

    void StartEvent() override;

    bool stopParticle = true;
    bool clearParticle = false;
};
