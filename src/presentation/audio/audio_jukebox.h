#pragma once

#include "presentation/audio/audio_emitter.h"
#include "presentation/audio/audio_jukebox_base.h"

#include <array>

/// Plays one event at a time, and cross-fades into the next.
class AudioJukebox : public AudioJukeboxBase {
public:
    static void Describe(base::Type<AudioJukebox>& type);

    /// The event that was given last, also while it fades out.
    Ref<AudioEvent> CurrentAudioEvent() const { return m_CurrentAudioEvent; }
    /// The current event starts again; no event fades to silence.
    void SetAudioEvent(const Ref<AudioEvent>& event);
    void PlayNewAudioClip();
    void FadeOutCurrentAudioEmitter(float fadeTime);
    void StopCurrentJukeboxAudio();
    void Mute(bool doMute) override;

    void OnRestart() override { SetAudioEvent(m_AudioEvent); }
    void OnSetAudioJukeboxAudioEvent(const Ref<AudioEvent>& event) { SetAudioEvent(event); }

    Ref<AudioEvent> m_AudioEvent;
    float m_FadeInTime = 1;
    float m_FadeOutTime = 1;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    AudioEmitter& CurrentEmitter() const { return *m_AudioEmitters[m_CurrentAudioEmitterID]; }
    AudioEmitter& OtherEmitter() const { return *m_AudioEmitters[1 - m_CurrentAudioEmitterID]; }
    void FadeInCurrentEmitter();

    Ref<AudioEvent> m_CurrentAudioEvent;
    std::array<Ref<AudioEmitter>, 2> m_AudioEmitters;
    int m_CurrentAudioEmitterID = 0;
};
