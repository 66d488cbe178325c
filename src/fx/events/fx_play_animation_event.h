#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_animation_track.h"

/// Runs the clip of the track's instance once, on the track's time.
class FXPlayAnimationEvent : public FXTrackEvent<FXAnimationTrack> {
public:
    void StartEvent() override;
    void UpdateEvent(float time) override;
    void ResetEvent() override;

private:
    Ref<engine::ClipPlayer> anim;
    Ref<FXAnimationTrack> animTrack;
};
