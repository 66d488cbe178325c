#pragma once

#include "presentation/audio/audio_emitter.h"
#include "presentation/audio/audio_jukebox_base.h"

/// Plays a list of events once, one after another.
class AudioJukeboxSequenced : public AudioJukeboxBase {
public:
    struct AudioJukeboxSequenceNode {
        static void Describe(base::Type<AudioJukeboxSequenceNode>& type);

        /// A node without one is passed over.
        Ref<AudioEvent> m_AudioEvent;
        /// 0 waits until the sound has ended.
        float m_Duration = 0;
    };

    static void Describe(base::Type<AudioJukeboxSequenced>& type);

    /// Does nothing while the first event is playing.
    void Restart();
    void Advance();
    /// The number of nodes when none is left.
    int GetNextNodeIndex(int currentNodeIndex) const;
    void Mute(bool doMute) override { m_AudioEmitter->Mute(doMute); }

    void OnRestart() override { Restart(); }
    void OnAudioJukeboxAdvance() { Advance(); }

    List<AudioJukeboxSequenceNode> m_AudioJukeboxSequenceNodes;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void Tick() override;
    void OnDisabled() override;

private:
    /// Null before the start and after the end.
    const AudioJukeboxSequenceNode* CurrentNode() const;

    Ref<AudioEmitter> m_AudioEmitter;
    int m_CurrentAudioJukeboxSequenceNodeIndex = -1;
    Timer m_Timer;
};
