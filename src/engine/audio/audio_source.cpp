/*
 * Moves the clock of each playing source forward at the end of a frame and keeps its voice on the
 * output in step. Play only marks the source and lists it; the next AdvanceAll that is not paused
 * starts its clock and asks for the samples. The clock decides when a clip ends, not the output,
 * so playing takes the same time without a device.
 */
#include "engine/audio/audio_source.h"

#include "base/type.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/frame.h"

namespace engine {

namespace {

List<Ref<AudioSource>> Sounding;

const FrameStep AdvanceStep{Phase::EndOfFrame, "audio", AudioSource::AdvanceAll};
const ShutdownStep ForgetSounding{[] { Sounding.Clear(); }};

}  // namespace

void AudioSource::Describe(base::Type<AudioSource>& type)
{
    type.Base<Component>()
        .Field("clip", &AudioSource::Clip)
        .Field("volume", &AudioSource::Volume)
        .Field("pitch", &AudioSource::Pitch)
        .Field("pan", &AudioSource::Pan)
        .Field("loop", &AudioSource::Loop)
        .Field("mute", &AudioSource::Mute)
        .Field("autoPlay", &AudioSource::AutoPlay)
        .Field("priority", &AudioSource::Priority)
        .Field("spatialBlend", &AudioSource::SpatialBlend)
        .Field("rolloff", &AudioSource::Rolloff)
        .Field("minDistance", &AudioSource::MinDistance)
        .Field("maxDistance", &AudioSource::MaxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::AdvanceAll()
{
    // Stopped sources are dropped here and not in Stop, because Advance may call Stop while the
    // loop below walks the list.
    Sounding.RemoveAll([](const Ref<AudioSource>& source) { return !source || !source->_playing; });
    if (AudioListener::IsPaused() || IsPaused())
        return;
    for (const Ref<AudioSource>& source : Sounding)
        source->Advance(Time::UnscaledDelta());
}

void AudioSource::Play()
{
    // Comes first, so a call without a clip still ends what was playing, and a restart begins with
    // an empty clock and no voice.
    Stop();
    if (!Clip || !IsActiveAndEnabled())
        return;
    // A later change to Clip is not heard until the next Play, since the rest works with this
    // pointer.
    _playing = Clip;
    // A source restarted within a frame is still listed; a second entry would advance it twice per
    // frame.
    Sounding.AddUnique(this);
}

void AudioSource::Stop()
{
    if (SoundDevice* output = AudioListener::Output(); output && _voice)
        output->Stop(*_voice);
    _playing = nullptr;
    _time.reset();
    _voice.reset();
}

bool AudioSource::IsPlaying() const
{
    return _playing && !AudioListener::IsPaused();
}

void AudioSource::OnEnabled()
{
    if (AutoPlay)
        Play();
}

void AudioSource::OnApplicationPause(bool)
{
    AudioListener::SyncOutput();
}

void AudioSource::Advance(float seconds)
{
    // The first call gives 0, so time before it does not count. Afterwards a pitch of 2 adds 0.04
    // for a frame of 0.02 seconds, and a negative pitch holds the clock still.
    _time = _time ? *_time + seconds * std::max(Pitch, 0.0f) : 0;
    if (SoundDevice* output = AudioListener::Output())
        UpdateVoice(*output);
    if (Loop) {
        _time = base::Repeat(*_time, _playing->Length());
    } else if (*_time >= _playing->Length()) {
        // The output lags a little, so its voice is left to end by itself.
        _voice.reset();
        Stop();
    }
}

void AudioSource::UpdateVoice(SoundDevice& output)
{
    const float gain = Mute ? 0 : Clamp01(Volume) * DistanceGain() * AudioListener::Volume();
    const VoiceSettings settings{gain, Pitch, Pan, Loop};
    // While the samples are being worked out the clock runs on without a voice, and each frame
    // asks again.
    if (_voice)
        output.Adjust(*_voice, settings);
    else if (const std::shared_ptr<const Samples> samples = _playing->ReadySamples())
        _voice = output.Start(samples, settings, Priority);
}

float AudioSource::DistanceGain() const
{
    if (SpatialBlend <= 0)
        return 1;
    const float distance
        = base::Clamp(Distance(Object()->Position(), AudioListener::Position()), MinDistance, MaxDistance);
    // Also covers equal least and greatest distances, and keeps the division below from being 0 /
    // 0.
    if (distance <= MinDistance)
        return 1;
    const bool linear = Rolloff == AudioRolloff::Linear;
    // With distances from 1 to 500, linear gives 0.5 at 250.5 and 0 from 500 on. The other modes
    // give 1 / 4 at 4 and stay at 1 / 500 beyond the greatest distance. A blend of 0.5 turns that
    // 0.25 into 0.625.
    return Lerp(
        1, linear ? base::InverseLerp(MaxDistance, MinDistance, distance) : MinDistance / distance, SpatialBlend);
}

}  // namespace engine
