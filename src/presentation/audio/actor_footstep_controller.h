#pragma once

#include "presentation/audio/audio_event.h"

/// Plays an actor's footsteps in battle, with a sound that it chooses by the actor's name.
class ActorFootstepController : public Component {
public:
    void PlayFootstep();

    Ref<AudioEvent> ev;

protected:
    void OnCreated() override;
};
