#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// How a sound grows quieter between a source's least and greatest distance.
enum class AudioRolloff { Logarithmic, Linear, Custom };
DESCRIBE_ENUM(AudioRolloff, Logarithmic, Linear, Custom);

/// Plays one clip at a time, in unscaled time. With or without an output, a clip ends after its length.
/// Changes to the fields are heard from the end of the frame; disabling the source stops it.
class AudioSource : public Component {
public:
    static void Describe(base::Type<AudioSource>& type);
    static void AdvanceAll();

    /// From the start. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Ptr<AudioClip> Clip;
    float Volume = 1;
    float Pitch = 1;
    /// From -1, left, to 1.
    float Pan = 0;
    bool Loop = false;
    bool Mute = false;
    bool AutoPlay = false;
    /// When voices run short, the highest number gives way.
    int Priority = 128;

    /// How much the distance to the listener counts, from 0 to 1.
    float SpatialBlend = 0;
    AudioRolloff Rolloff = AudioRolloff::Logarithmic;
    float MinDistance = 1;
    float MaxDistance = 500;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnApplicationPause(bool paused) override;

private:
    void Advance(float seconds);
    void UpdateVoice(SoundDevice& output);
    float DistanceGain() const;

    Ptr<AudioClip> _playing;
    /// Empty until the play's first frame has ended.
    std::optional<float> _time;
    std::optional<SoundDevice::VoiceId> _voice;
};

}  // namespace engine

using engine::AudioSource;
