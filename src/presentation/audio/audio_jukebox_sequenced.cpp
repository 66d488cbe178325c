/*
 * Steps through a list of events on a single emitter. Restart and Advance move the current index,
 * which runs from -1 before the start to the number of nodes after the end, and CurrentNode gives
 * null at both. Tick calls Advance when a node's time is up or its sound has ended, and a message
 * can call it sooner.
 */
#include "presentation/audio/audio_jukebox_sequenced.h"

#include "base/type.h"
#include "core/messenger.h"
#include "presentation/audio/audio_messages.h"

using AudioMessages::AdvanceJukebox;

void AudioJukeboxSequenced::AudioJukeboxSequenceNode::Describe(base::Type<AudioJukeboxSequenceNode>& type)
{
    type.OptionalField("event", &AudioJukeboxSequenceNode::m_AudioEvent)
        .Field("duration", &AudioJukeboxSequenceNode::m_Duration);
}

void AudioJukeboxSequenced::Describe(base::Type<AudioJukeboxSequenced>& type)
{
    type.Base<AudioJukeboxBase>().Field("nodes", &AudioJukeboxSequenced::m_AudioJukeboxSequenceNodes);
}

void AudioJukeboxSequenced::Restart()
{
    // Compares with the first node that has an event, which need not be node 0.
    if (GetNextNodeIndex(-1) == m_CurrentAudioJukeboxSequenceNodeIndex)
        return;
    m_CurrentAudioJukeboxSequenceNodeIndex = -1;
    Advance();
}

void AudioJukeboxSequenced::Advance()
{
    // Past the last node the index becomes Count() and stays there on further calls; the sound
    // that was playing is not stopped here.
    m_CurrentAudioJukeboxSequenceNodeIndex = GetNextNodeIndex(m_CurrentAudioJukeboxSequenceNodeIndex);
    const AudioJukeboxSequenceNode* node = CurrentNode();
    if (!node)
        return;
    m_Timer = Timer(node->m_Duration, false);
    m_AudioEmitter->Stop();
    m_AudioEmitter->Play(node->m_AudioEvent);
}

int AudioJukeboxSequenced::GetNextNodeIndex(int currentNodeIndex) const
{
    // With events only in nodes 1 and 3 of four, -1 gives 1, 1 gives 3, and 3 gives 4, the end.
    for (int index = currentNodeIndex + 1; index < m_AudioJukeboxSequenceNodes.Count(); ++index) {
        if (m_AudioJukeboxSequenceNodes[index].m_AudioEvent)
            return index;
    }
    return m_AudioJukeboxSequenceNodes.Count();
}

void AudioJukeboxSequenced::OnCreated()
{
    AudioJukeboxBase::OnCreated();
    m_AudioEmitter = AddComponent<AudioEmitter>();
    m_AudioEmitter->m_PlayMode = AudioEmitter::PlayMode::Stack;
}

void AudioJukeboxSequenced::OnEnabled()
{
    AudioJukeboxBase::OnEnabled();
    Messenger<>::AddListener(Object(), AdvanceJukebox, {this, &AudioJukeboxSequenced::OnAudioJukeboxAdvance});
}

void AudioJukeboxSequenced::OnStarted()
{
    // The base may call Mute, which needs the emitter from OnCreated, and doing so before Restart
    // applies the mute ahead of the first event.
    AudioJukeboxBase::OnStarted();
    Restart();
}

void AudioJukeboxSequenced::Tick()
{
    // While the timer runs it alone decides, even if the sound ends sooner.
    if (m_Timer.GetIsRunning()) {
        m_Timer.Update();
        if (m_Timer.GetIsElapsed())
            Advance();
    } else if (CurrentNode() && !m_AudioEmitter->GetIsPlaying(CurrentNode()->m_AudioEvent)) {
        Advance();
    }
}

void AudioJukeboxSequenced::OnDisabled()
{
    AudioJukeboxBase::OnDisabled();
    Messenger<>::RemoveListener(Object(), AdvanceJukebox, {this, &AudioJukeboxSequenced::OnAudioJukeboxAdvance});
}

const AudioJukeboxSequenced::AudioJukeboxSequenceNode* AudioJukeboxSequenced::CurrentNode() const
{
    const int index = m_CurrentAudioJukeboxSequenceNodeIndex;
    return m_AudioJukeboxSequenceNodes.HasIndex(index) ? &m_AudioJukeboxSequenceNodes[index] : nullptr;
}
