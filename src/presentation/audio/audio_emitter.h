#pragma once

#include "presentation/audio/audio_event.h"
#include "presentation/audio/timer.h"

/// Plays events on one or more voices, fades and pans them, and keeps them at the volume of their categories.
class AudioEmitter : public Component {
public:
    /// A new play stops the last one, adds a voice that moves with the emitter, or adds one that stays behind.
    enum class PlayMode { Interrupt, Stack, Breadcrumb };
    enum class FadeState { None, In, Out };

    /// One voice.
    struct AudioSourceTracker {
        Ref<AudioSource> m_AudioSource;
        Ref<AudioEvent> m_AudioEvent;
        /// What the event chose for this play.
        float m_NativeVolumeScalar = 1;
        float m_NativePitchScalar = 1;
        Timer m_FadeTimer;
        FadeState m_FadeState = FadeState::None;
    };

    static void Describe(base::Type<AudioEmitter>& type);

    static float GetFadeVolumeScalar(FadeState state, const Timer& timer);
    /// A fade that follows another goes on from the level that was reached.
    static void SetFade(Timer& timer, FadeState& state, FadeState newState, float fadeTime);

    bool Play() { return SelectAndPlayAudioClip(); }
    bool Play(const Ref<AudioEvent>& event);
    /// A play that the event skips by chance gives true in `Interrupt` mode, and false in the others.
    bool SelectAndPlayAudioClip();
    bool Stop(bool onlyLoops = false, bool allowNativeFadeOut = true);
    /// These fade all voices. A fade-out ends by stopping them and releasing a per-play event.
    bool FadeIn(float fadeTime) { return Fade(FadeState::In, fadeTime); }
    bool FadeOut(float fadeTime) { return Fade(FadeState::Out, fadeTime); }
    /// For that event, or for any. A paused listener counts as playing.
    bool GetIsPlaying(const Ref<AudioEvent>& testAudioEvent = {}) const;

    void Mute(bool doMute);
    /// The volume applies from the next frame, the pitch from the next play.
    void SetVolumeScalar(float volume);
    void SetVolumeDB(float decibels);
    void SetPitchScalar(float pitch);
    void SetPitchST(float semitones);

    void UpdateAudioSources(float timeDelta = engine::Time::Delta());
    void Update(float timeDelta) { UpdateAudioSources(timeDelta); }
    AudioSourceTracker& AddAudioSourceTracker(const Ref<AudioSource>& source);
    /// Destroys the voice's object. The first voice is the emitter's own, and stays.
    void RemoveAudioSourceTracker(int index);
    void HousecleanAudioSources();

    /// Pans by where `panObject` lies from the battle's listener.
    bool usePan = false;
    Ref<SceneObject> panObject;
    bool m_PlayAtStart = false;
    Ref<AudioEvent> m_AudioEvent;
    PlayMode m_PlayMode = PlayMode::Interrupt;
    float m_InitialVolumeDB = 0;
    float m_InitialPitchST = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override { UpdateAudioSources(); }
    void OnDestroyed() override;

private:
    bool PlayOnOwnVoice();
    bool PlayOnNewVoice();
    void StartVoice(AudioSourceTracker& voice);
    void UpdateVoice(AudioSourceTracker& voice, float timeDelta);
    bool Fade(FadeState state, float fadeTime);
    float UnduckedVolume(const AudioSourceTracker& voice) const;
    std::optional<float> StereoPan() const;

    float m_VolumeScalar = 1;
    float m_PitchScalar = 1;
    List<AudioSourceTracker> m_AudioSourceTrackers;
    Timer m_FadeTimer;
    FadeState m_FadeState = FadeState::None;
    bool m_IsMuted = false;
};

DESCRIBE_ENUM(AudioEmitter::PlayMode, Interrupt, Stack, Breadcrumb);
