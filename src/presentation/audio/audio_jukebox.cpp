/*
 * Fades from one event to the next with two emitters that take turns as the current one. A new
 * event, set by a call or by a message, goes to the other emitter; the current one fades out, the
 * roles swap, and the new current one fades in. An event copied for one play is released by its
 * emitter when the fade-out ends, or here when another event displaces it.
 */
#include "presentation/audio/audio_jukebox.h"

#include "base/log.h"
#include "base/type.h"
#include "core/messenger.h"
#include "presentation/audio/audio_messages.h"

using namespace AudioMessages;

namespace {

constexpr float StopFadeTime = 1;

}  // namespace

void AudioJukebox::Describe(base::Type<AudioJukebox>& type)
{
    type.Base<AudioJukeboxBase>()
        .OptionalField("event", &AudioJukebox::m_AudioEvent)
        .Field("fadeIn", &AudioJukebox::m_FadeInTime)
        .Field("fadeOut", &AudioJukebox::m_FadeOutTime);
}

void AudioJukebox::SetAudioEvent(const Ref<AudioEvent>& event)
{
    if (!event)
        base::LogInfo("No event!?!");
    // The same event stays on its emitter, so a fade-out under way turns back into a fade-in from
    // the level it has reached.
    if (m_CurrentAudioEvent && m_CurrentAudioEvent == event) {
        FadeInCurrentEmitter();
        return;
    }

    m_CurrentAudioEvent = event;
    // An event that had not faded out yet, or had ended by itself, would otherwise never be released.
    if (const Ref<AudioEvent> displaced = std::exchange(OtherEmitter().m_AudioEvent, event);
        displaced && displaced != event)
        displaced->ReleaseIfPerPlayCopy();
    // This emitter may still be fading out from the change before, and it is needed for the new
    // event now.
    OtherEmitter().Stop(false, false);
    PlayNewAudioClip();
}

void AudioJukebox::PlayNewAudioClip()
{
    FadeOutCurrentAudioEmitter(m_FadeOutTime);
    // The ids are 0 and 1, so this swaps them. The fade-out has to come first, or it would reach
    // the emitter that is about to play.
    m_CurrentAudioEmitterID = 1 - m_CurrentAudioEmitterID;
    FadeInCurrentEmitter();
}

void AudioJukebox::FadeOutCurrentAudioEmitter(float fadeTime)
{
    if (CurrentEmitter().GetIsPlaying())
        CurrentEmitter().FadeOut(fadeTime);
}

void AudioJukebox::StopCurrentJukeboxAudio()
{
    FadeOutCurrentAudioEmitter(StopFadeTime);
}

void AudioJukebox::Mute(bool doMute)
{
    for (const Ref<AudioEmitter>& emitter : m_AudioEmitters)
        emitter->Mute(doMute);
}

void AudioJukebox::OnCreated()
{
    AudioJukeboxBase::OnCreated();
    // Setting this same event later thus takes the short path in SetAudioEvent and starts it on
    // the current emitter.
    m_CurrentAudioEvent = m_AudioEvent;
    for (Ref<AudioEmitter>& emitter : m_AudioEmitters) {
        emitter = AddComponent<AudioEmitter>();
        emitter->m_AudioEvent = m_AudioEvent;
    }
}

void AudioJukebox::OnEnabled()
{
    AudioJukeboxBase::OnEnabled();
    Messenger<Ref<AudioEvent>>::AddListener(
        Object(), SetJukeboxEvent, {this, &AudioJukebox::OnSetAudioJukeboxAudioEvent});
    Messenger<>::AddListener(Object(), StopJukebox, {this, &AudioJukebox::StopCurrentJukeboxAudio});
}

void AudioJukebox::OnDisabled()
{
    AudioJukeboxBase::OnDisabled();
    Messenger<Ref<AudioEvent>>::RemoveListener(
        Object(), SetJukeboxEvent, {this, &AudioJukebox::OnSetAudioJukeboxAudioEvent});
    Messenger<>::RemoveListener(Object(), StopJukebox, {this, &AudioJukebox::StopCurrentJukeboxAudio});
}

void AudioJukebox::FadeInCurrentEmitter()
{
    // Play starts the event from its beginning in the default Interrupt mode, and FadeIn then sets
    // its level within the same call.
    CurrentEmitter().Play();
    CurrentEmitter().FadeIn(m_FadeInTime);
}
