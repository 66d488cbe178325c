#pragma once

#include "presentation/audio/audio_emitter.h"

/// Weaves a hero's voice line into the idle clip of its model.
class AnimationEventController : public Component {
public:
    static void Describe(base::Type<AnimationEventController>& type);

    void PlayAnimAudio();

    /// The name of the base clip whose replacement gets the line.
    std::string defaultState = "DefaultIdle";
    /// Names another sound than the hero's own.
    std::string overrideAudioId;
    /// Seconds into the clip.
    float time = 0;

protected:
    void OnCreated() override;

private:
    std::string VoiceId(std::string_view uniqueMoveId) const;

    Ref<AudioEvent> audioEvent;
    Ref<AudioEmitter> ae;
};
