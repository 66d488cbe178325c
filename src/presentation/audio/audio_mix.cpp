/*
 * Connects a mix to the mixer by messages: it asks to be activated when it starts, if so
 * configured, and to be dropped when it is destroyed. The mixer calls back into the reference
 * count kept here.
 */
#include "presentation/audio/audio_mix.h"

#include "base/type.h"
#include "core/messenger.h"
#include "presentation/audio/audio_messages.h"
#include "presentation/audio/audio_mixer.h"

void AudioMix::Describe(base::Type<AudioMix>& type)
{
    type.Base<Component>()
        .Field("activateAtStart", &AudioMix::m_ActivateAtStart)
        .Field("categories", &AudioMix::m_AudioCategories)
        .Field("volumeDB", &AudioMix::m_VolumeDB)
        .Property("priority", &AudioMix::Priority, &AudioMix::SetPriority)
        .Property("fadeIn", &AudioMix::FadeInTime, &AudioMix::SetFadeInTime)
        .Property("fadeOut", &AudioMix::FadeOutTime, &AudioMix::SetFadeOutTime);
}

void AudioMix::Deactivate(bool force)
{
    // Two activations need two plain calls or one forced call. The floor of 0 keeps a surplus call
    // from cancelling a later activation.
    m_ReferenceCount = force ? 0 : std::max(m_ReferenceCount - 1, 0);
}

void AudioMix::SetPriority(int priority)
{
    m_Priority = base::Clamp(priority, AudioConstants::s_PriorityMin, AudioConstants::s_PriorityMax);
}

void AudioMix::OnCreated()
{
    AudioMixer::SetUp();
}

void AudioMix::OnStarted()
{
    if (m_ActivateAtStart)
        Messenger<Ref<AudioMix>>::Broadcast(AudioMixer::GetObject(), AudioMessages::ActivateAudioMix, this);
}

void AudioMix::OnDestroyed()
{
    // GetObject would create a mixer if there were none, so its existence is checked first.
    if (AudioMixer::Exists())
        Messenger<Ref<AudioMix>, bool>::Broadcast(
            AudioMixer::GetObject(), AudioMessages::DeactivateAudioMix, this, true);
}
