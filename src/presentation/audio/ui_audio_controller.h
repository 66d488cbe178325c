#pragma once

#include "presentation/audio/audio_event.h"

/// The sounds of a screen element: one for when it appears, and one on demand.
class UIAudioController : public Component {
public:
    static void Describe(base::Type<UIAudioController>& type);

    void Play();

    Ref<AudioEvent> audioEvent;
    Ref<AudioEvent> AutoPlayEvent;

protected:
    void OnStarted() override;
};
