/*
 * Turns the restart and mute messages sent to a jukebox's object into calls on the virtual
 * OnRestart and Mute that subclasses supply. The listeners are held from OnEnabled to OnDisabled,
 * and a jukebox for music also asks for the current mute when it starts.
 */
#include "presentation/audio/audio_jukebox_base.h"

#include "base/type.h"
#include "core/messenger.h"
#include "presentation/audio/audio_messages.h"
#include "presentation/audio/global_settings.h"

using namespace AudioMessages;

void AudioJukeboxBase::Describe(base::Type<AudioJukeboxBase>& type)
{
    type.Base<Component>().Field("isForMusic", &AudioJukeboxBase::m_IsForMusic);
}

void AudioJukeboxBase::OnMuteAudioJukebox(bool doMute, bool onlyIfIsForMusic)
{
    // A jukebox that is not for music ignores the message only when onlyIfIsForMusic is set.
    if (m_IsForMusic || !onlyIfIsForMusic)
        Mute(doMute);
}

void AudioJukeboxBase::OnCreated()
{
    GlobalSettings::SetUp();
}

void AudioJukeboxBase::OnEnabled()
{
    Messenger<>::AddListener(Object(), RestartJukebox, {this, &AudioJukeboxBase::OnRestart});
    Messenger<bool, bool>::AddListener(Object(), MuteJukebox, {this, &AudioJukeboxBase::OnMuteAudioJukebox});
}

void AudioJukeboxBase::OnStarted()
{
    if (!m_IsForMusic)
        return;
    bool muted = false;
    // The answer comes back through the reference; without one, muted stays false.
    Messenger<bool&>::Broadcast(GlobalSettings::GetObject(), GetIsMusicMuted, muted);
    Mute(muted);
}

void AudioJukeboxBase::OnDisabled()
{
    Messenger<>::RemoveListener(Object(), RestartJukebox, {this, &AudioJukeboxBase::OnRestart});
    Messenger<bool, bool>::RemoveListener(Object(), MuteJukebox, {this, &AudioJukeboxBase::OnMuteAudioJukebox});
}
