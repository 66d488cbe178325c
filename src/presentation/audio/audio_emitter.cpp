/*
 * Plays an event on a list of voices and recomputes their volume on every update. The first voice
 * sits on the emitter's own object and is reused, while further ones get objects of their own and
 * are destroyed once they fall silent. A play lets the event prime a source, records what it
 * chose, and starts the voice. Each voice has a fade of its own for the event's fade times, and
 * the emitter has one more that covers all voices; the two are multiplied.
 */
#include "presentation/audio/audio_emitter.h"

#include "base/type.h"
#include "engine/audio/audio_listener.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/utilities.h"

namespace {

constexpr const char* VoiceNameSuffix = "_AudioEmitter";
constexpr float ShortestFade = 0.0001f;
constexpr float FullPanDegrees = 45;

bool IsSounding(const AudioEmitter::AudioSourceTracker& voice)
{
    // Under a paused listener a voice counts as sounding whatever its source reports, so
    // housecleaning does not destroy voices during a pause.
    return voice.m_AudioSource && (voice.m_AudioSource->IsPlaying() || AudioListener::IsPaused());
}

}  // namespace

void AudioEmitter::Describe(base::Type<AudioEmitter>& type)
{
    type.Base<Component>()
        .OptionalField("event", &AudioEmitter::m_AudioEvent)
        .Field("playAtStart", &AudioEmitter::m_PlayAtStart)
        .Field("mode", &AudioEmitter::m_PlayMode)
        .Field("volumeDB", &AudioEmitter::m_InitialVolumeDB)
        .Field("pitch", &AudioEmitter::m_InitialPitchST)
        .Field("usePan", &AudioEmitter::usePan)
        .OptionalField("panObject", &AudioEmitter::panObject)
        .Method("Play", &AudioEmitter::SelectAndPlayAudioClip);
}

float AudioEmitter::GetFadeVolumeScalar(FadeState state, const Timer& timer)
{
    // No fade means a factor of 1, which leaves the volume product unchanged.
    if (state == FadeState::None)
        return 1;
    return state == FadeState::In ? timer.GetElapsedRatio() : timer.GetRemainingRatio();
}

void AudioEmitter::SetFade(Timer& timer, FadeState& state, FadeState newState, float fadeTime)
{
    if (newState == FadeState::None) {
        timer.Elapse();
    } else {
        // This is the share of the new fade still to run. A fade-out of 2 s that has run for 0.5 s
        // is at level 0.75; a fade-in of 1 s then takes the elapsed share, 0.25, has 0.25 s left
        // and starts at 0.75 as well.
        float shareLeft = 1;
        if (state != FadeState::None)
            shareLeft = state == newState ? timer.GetRemainingRatio() : timer.GetElapsedRatio();
        // A fade time of 0 becomes a very short fade, so the timer has a length to take ratios of.
        timer.SetLength(std::max(fadeTime, ShortestFade));
        timer.SetRemaining(timer.GetLength() * shareLeft);
    }
    state = newState;
}

bool AudioEmitter::Play(const Ref<AudioEvent>& event)
{
    m_AudioEvent = event;
    return SelectAndPlayAudioClip();
}

bool AudioEmitter::SelectAndPlayAudioClip()
{
    // The list of voices is empty before OnCreated and after OnDestroyed, and both play paths need
    // the first check to have passed.
    if (!m_AudioEvent || !m_AudioEvent->GetHasAudioClips() || m_AudioSourceTrackers.IsEmpty())
        return false;
    switch (m_PlayMode) {
    case PlayMode::Interrupt:
        return PlayOnOwnVoice();
    case PlayMode::Stack:
    case PlayMode::Breadcrumb:
        return PlayOnNewVoice();
    }
    return false;
}

bool AudioEmitter::Stop(bool onlyLoops, bool allowNativeFadeOut)
{
    for (AudioSourceTracker& voice : m_AudioSourceTrackers) {
        if (!voice.m_AudioSource || (onlyLoops && !voice.m_AudioSource->Loop))
            continue;
        // The voice's own event decides, since the emitter may have been given another one by now.
        // The source sounds on until UpdateVoice sees the fade end.
        if (allowNativeFadeOut && voice.m_AudioEvent && voice.m_AudioEvent->m_FadeOutTime > 0)
            SetFade(voice.m_FadeTimer, voice.m_FadeState, FadeState::Out, voice.m_AudioEvent->m_FadeOutTime);
        else
            voice.m_AudioSource->Stop();
    }
    return true;
}

bool AudioEmitter::GetIsPlaying(const Ref<AudioEvent>& testAudioEvent) const
{
    return m_AudioSourceTrackers.Any([&](const AudioSourceTracker& voice) {
        return IsSounding(voice) && (!testAudioEvent || voice.m_AudioEvent == testAudioEvent);
    });
}

void AudioEmitter::Mute(bool doMute)
{
    m_IsMuted = doMute;
    for (const AudioSourceTracker& voice : m_AudioSourceTrackers) {
        if (voice.m_AudioSource)
            voice.m_AudioSource->Mute = doMute;
    }
}

void AudioEmitter::SetVolumeScalar(float volume)
{
    m_VolumeScalar = Utilities::ClampVolumeScalar(volume);
}

void AudioEmitter::SetVolumeDB(float decibels)
{
    SetVolumeScalar(Utilities::VolumeDecibelsToScalar(decibels));
}

void AudioEmitter::SetPitchScalar(float pitch)
{
    m_PitchScalar = Utilities::ClampPitchScalar(pitch);
}

void AudioEmitter::SetPitchST(float semitones)
{
    SetPitchScalar(Utilities::PitchSemitonesToScalar(semitones));
}

void AudioEmitter::UpdateAudioSources(float timeDelta)
{
    HousecleanAudioSources();
    m_FadeTimer.Update(timeDelta);
    for (AudioSourceTracker& voice : m_AudioSourceTrackers) {
        if (voice.m_AudioSource)
            UpdateVoice(voice, timeDelta);
    }
    if (m_FadeState != FadeState::Out || !m_FadeTimer.GetIsElapsed())
        return;

    // The shared fade has already brought the level to 0, so the events' own fade-outs are
    // skipped. The voices must stop before the state returns to None, because the shared factor is
    // then 1 and a sounding voice would jump back to its full level.
    Stop(false, false);
    m_FadeState = FadeState::None;
    if (m_AudioEvent)
        m_AudioEvent->ReleaseIfPerPlayCopy();
}

AudioEmitter::AudioSourceTracker& AudioEmitter::AddAudioSourceTracker(const Ref<AudioSource>& source)
{
    m_AudioSourceTrackers.Add({source});
    return m_AudioSourceTrackers.back();
}

void AudioEmitter::RemoveAudioSourceTracker(int index)
{
    if (index == 0 || !m_AudioSourceTrackers.HasIndex(index))
        return;
    if (const Ref<AudioSource> source = m_AudioSourceTrackers.TakeAt(index).m_AudioSource)
        Destroy(source->Object());
}

void AudioEmitter::HousecleanAudioSources()
{
    // Counting down keeps the remaining indexes valid as entries are taken out. Index 0 is left
    // out because PlayOnOwnVoice reuses that voice.
    for (int index = m_AudioSourceTrackers.Count() - 1; index > 0; --index) {
        if (!IsSounding(m_AudioSourceTrackers[index]))
            RemoveAudioSourceTracker(index);
    }
}

void AudioEmitter::OnCreated()
{
    // This must be the first tracker added: index 0 stands for the source on the emitter's own
    // object.
    AddAudioSourceTracker(AddComponent<AudioSource>());
    SetVolumeDB(m_InitialVolumeDB);
    SetPitchST(m_InitialPitchST);
}

void AudioEmitter::OnStarted()
{
    if (m_PlayAtStart)
        Play();
}

void AudioEmitter::OnDestroyed()
{
    // Breadcrumb voices sit on objects without a parent, so they do not go away with the emitter's
    // object and are destroyed here.
    for (int index = m_AudioSourceTrackers.Count() - 1; index > 0; --index)
        RemoveAudioSourceTracker(index);
    m_AudioSourceTrackers.Clear();
}

bool AudioEmitter::PlayOnOwnVoice()
{
    AudioSourceTracker& voice = m_AudioSourceTrackers.front();
    // The last sound ends even if the event then skips this play by chance.
    voice.m_AudioSource->Stop();
    // Without this, a fade left over from the last sound would make SetFade start the new one
    // partway.
    voice.m_FadeState = FadeState::None;
    if (!m_AudioEvent->PrimeAudioSource(voice.m_AudioSource))
        return false;
    if (voice.m_AudioSource->Clip)
        StartVoice(voice);
    return true;
}

bool AudioEmitter::PlayOnNewVoice()
{
    const Ref<SceneObject> parent = m_PlayMode == PlayMode::Stack ? Object() : nullptr;
    const Ref<SceneObject> holder = SceneObject::Create(Object()->Name() + VoiceNameSuffix, parent);
    const Ref<AudioSource> source = holder->AddComponent<AudioSource>();
    // Priming needs a source to write to, so the object is made first and thrown away when the
    // event cannot play or skips.
    if (!m_AudioEvent->PrimeAudioSource(source) || !source->Clip) {
        Destroy(holder);
        return false;
    }
    // A Breadcrumb object has no parent to take a place from, so it is put once where the emitter
    // is now.
    if (!parent)
        holder->SetPosition(Object()->Position());
    StartVoice(AddAudioSourceTracker(source));
    return true;
}

void AudioEmitter::StartVoice(AudioSourceTracker& voice)
{
    AudioSource& source = *voice.m_AudioSource;
    voice.m_AudioEvent = m_AudioEvent;
    // PrimeAudioSource has just written these values. They are kept apart because each update
    // overwrites the source's volume, and multiplying the last result again would make it shrink
    // from frame to frame.
    voice.m_NativeVolumeScalar = source.Volume;
    voice.m_NativePitchScalar = source.Pitch;
    const float fadeTime = m_AudioEvent->m_FadeInTime;
    SetFade(voice.m_FadeTimer, voice.m_FadeState, fadeTime > 0 ? FadeState::In : FadeState::None, fadeTime);

    // Set before Play so that a fade-in begins at 0 and is not heard at the native level first.
    source.Volume = UnduckedVolume(voice);
    source.Pitch = m_PitchScalar * voice.m_NativePitchScalar;
    source.Mute = m_IsMuted;
    source.Play();
}

void AudioEmitter::UpdateVoice(AudioSourceTracker& voice, float timeDelta)
{
    AudioSource& source = *voice.m_AudioSource;
    // When no pan can be worked out, the source keeps the one it has.
    source.Pan = StereoPan().value_or(source.Pan);
    voice.m_FadeTimer.Update(timeDelta);
    if (voice.m_AudioEvent)
        source.Volume = UnduckedVolume(voice) * voice.m_AudioEvent->GetAudioCategoryDuckMultiplier();
    source.Mute = m_IsMuted;
    if (voice.m_FadeState == FadeState::Out && voice.m_FadeTimer.GetIsElapsed()) {
        source.Stop();
        voice.m_FadeState = FadeState::None;
    }
}

bool AudioEmitter::Fade(FadeState state, float fadeTime)
{
    SetFade(m_FadeTimer, m_FadeState, state, fadeTime);
    // Applies the new fade at once, so a voice started just before does not stay at full level
    // until the next tick.
    UpdateAudioSources();
    return true;
}

float AudioEmitter::UnduckedVolume(const AudioSourceTracker& voice) const
{
    // A voice halfway through its fade-in, with no shared fade, an emitter scalar of 0.5, a native
    // 0.8 and a category at 0.5 gives 0.5 * 1 * 0.5 * 0.8 * 0.5 = 0.1. The voice must have an
    // event.
    return GetFadeVolumeScalar(voice.m_FadeState, voice.m_FadeTimer) * GetFadeVolumeScalar(m_FadeState, m_FadeTimer)
        * m_VolumeScalar * voice.m_NativeVolumeScalar * voice.m_AudioEvent->GetAudioCategoryVolumeScalar();
}

std::optional<float> AudioEmitter::StereoPan() const
{
    const Ref<AudioManager> manager = AudioManager::Instance();
    if (!usePan || !panObject || !manager || !manager->battleListener)
        return std::nullopt;

    const Vec3 ear = manager->battleListener->Position();
    const Vec3 forward = manager->battleListener->Forward();
    const Vec3 toSound = engine::Normalized(panObject->Position() - Vec3(ear.x, 0, ear.z));
    // The sign gives the side and the angle the strength. With forward at (0, 0, 1), a sound 22.5
    // degrees towards +x has a positive y in the cross product and pans to 22.5 / 45 = 0.5; from
    // 45 degrees on the pan is full.
    return base::Sign(glm::cross(forward, toSound).y) * base::Clamp01(engine::Angle(toSound, forward) / FullPanDegrees);
}
