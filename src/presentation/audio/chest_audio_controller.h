#pragma once

#include "presentation/audio/audio_event.h"

/// The three sounds of a reward chest, which the events of its clips call for.
class ChestAudioController : public Component {
public:
    static void Describe(base::Type<ChestAudioController>& type);

    void PlayIntroAudio();
    void PlayIdleAudio();
    void PlayOpenAudio();

    Ref<AudioEvent> introEvent;
    Ref<AudioEvent> idleEvent;
    Ref<AudioEvent> openEvent;
};
