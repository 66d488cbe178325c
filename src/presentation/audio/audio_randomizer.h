#pragma once

#include "presentation/audio/audio_emitter.h"

/// Plays an event again and again on its object's emitter, never sooner than an interval after the last start.
class AudioRandomizer : public Component {
public:
    void Setup(const Ref<SceneObject>& audioSrc, float interval);
    void StartTimer() { playing = true; }
    void StopTimer() { playing = false; }

    Ref<AudioEvent> ev;
    Ref<AudioEmitter> ae;
    float maxfrequency = 0;
    /// The interval, in seconds.
    float emitterFrequency = 0;

protected:
    void Tick() override;

private:
    float currentTimer = 0;
    bool playing = false;
};
