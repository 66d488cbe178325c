#pragma once

#include "engine/particles/particle_system.h"
#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_particle_track.h"

/// Starts the track's particles afresh, unless they are still playing.
class FXSpawnParticleEvent : public FXTrackEvent<FXParticleTrack> {
public:
    void StartEvent() override;
    void UpdateEvent(float time) override;
    void ResetEvent() override;

private:
    /// Keeps a looping general effect from restarting its particles before the event was rewound.
    bool isActive = false;
    Ref<ParticleSystem> ps;
};
