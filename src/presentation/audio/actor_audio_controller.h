#pragma once

#include "presentation/audio/audio_emitter.h"

/// Plays an actor's idle voice, on an object of its own so that the line goes on when the actor is hidden.
class ActorAudioController : public Component {
public:
    static void Describe(base::Type<ActorAudioController>& type);

    void PlayAudioEvent();

    /// A template with an `AudioEvent`.
    Ref<SceneObject> audioEvent;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<AudioEvent> ev;
    Ref<AudioEmitter> emitter;
};
