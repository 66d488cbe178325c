/*
 * Adds up frame time while playing, and starts the emitter once the interval has passed and the
 * emitter is silent.
 */
#include "presentation/audio/audio_randomizer.h"

void AudioRandomizer::Setup(const Ref<SceneObject>& audioSrc, float interval)
{
    maxfrequency = emitterFrequency = interval;
    ae = GetComponent<AudioEmitter>();
    if (audioSrc)
        ae->m_AudioEvent = ev = audioSrc->GetComponent<AudioEvent>();
}

void AudioRandomizer::Tick()
{
    if (!playing)
        return;
    currentTimer += engine::Time::Delta();
    // The timer runs on during a sound, so one that outlasts the interval is followed by the next
    // as soon as it ends.
    if (currentTimer < emitterFrequency || ae->GetIsPlaying())
        return;
    ae->Play();
    currentTimer = 0;
}
