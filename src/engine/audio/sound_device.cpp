/*
 * Plays sounds through OpenAL on a fixed pool of sources, one for each voice. `Start` claims a
 * voice, finds or uploads the buffer for the samples, applies the settings and plays. No method
 * polls for endings: a finished voice keeps its id and samples until the next `Start` clears it
 * away. The AL calls work on the current context, which `State::Open` sets and the destructor
 * unsets, so they are valid only between the two.
 */
#include "engine/audio/sound_device.h"

#include "base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

struct Voice {
    ALuint Source = 0;
    SoundDevice::VoiceId Id = SoundDevice::NoVoice;
    int Priority = 0;
    VoiceSettings Settings;
    // Keeps the samples alive while they play, so that the matching `Buffer` does not expire and
    // get deleted while the source still uses it.
    std::shared_ptr<const Samples> Sound;
};

// An uploaded sound. The weak pointer lets the samples go once no voice and no caller holds them;
// the AL buffer is deleted at a later claim.
struct Buffer {
    std::weak_ptr<const Samples> Sound;
    ALuint Name = 0;
};

ALint SourceState(const Voice& voice)
{
    ALint state = AL_STOPPED;
    alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
    return state;
}

// The order matters: OpenAL refuses to change the buffer of a playing source, and to delete a
// buffer that is still attached to one.
void Silence(Voice& voice)
{
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, 0);
    voice.Id = SoundDevice::NoVoice;
    voice.Sound = nullptr;
}

void Apply(Voice& voice, const VoiceSettings& settings)
{
    voice.Settings = settings;
    // OpenAL rejects a negative gain, and at a pitch of zero a sound would never reach its end.
    alSourcef(voice.Source, AL_GAIN, std::max(settings.Gain, 0.0f));
    alSourcef(voice.Source, AL_PITCH, std::max(settings.Pitch, 0.01f));
    alSourcei(voice.Source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);

    // There is no pan control, so the sound is placed on a half circle in front of the listener.
    const float pan = std::clamp(settings.Pan, -1.0f, 1.0f);
    // The point is at distance 1 whatever the pan: 0.6 gives (0.6, 0, -0.8). The clamp above keeps
    // the root's argument from going negative.
    alSource3f(voice.Source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

/// The system's sound libraries print a screenful when they find no device, and have no switch for that.
ALCdevice* OpenDefaultDeviceQuietly()
{
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // If the open above failed, this call fails too and stderr stays as it was.
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

}  // namespace

struct SoundDevice::State {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    std::array<Voice, MaxVoices> Voices;
    std::vector<Buffer> Buffers;
    VoiceId LastId = NoVoice;
    bool Paused = false;

    // Takes over the device: it is closed here if no context can be made. A null device gives a
    // null state.
    static std::unique_ptr<State> Open(ALCdevice* device, const ALCint* attributes)
    {
        if (!device)
            return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        alcMakeContextCurrent(context);
        // Positions serve only for direction, so distance must not change the gain.
        alDistanceModel(AL_NONE);

        auto state = std::make_unique<State>();
        state->Device = device;
        state->Context = context;
        for (Voice& voice : state->Voices)
            alGenSources(1, &voice.Source);
        return state;
    }

    Voice* Find(VoiceId id)
    {
        const auto found = std::ranges::find(Voices, id, &Voice::Id);
        // Idle voices carry `NoVoice` as their id, so a search for it would find one of them.
        return id == NoVoice || found == Voices.end() ? nullptr : &*found;
    }

    // Voices come first: silencing one drops its hold on the samples, so a buffer it was the last
    // to hold can go in the same call. A paused source is not stopped and is kept.
    void ReleaseWhatHasEnded()
    {
        for (Voice& voice : Voices) {
            if (voice.Id != NoVoice && SourceState(voice) == AL_STOPPED)
                Silence(voice);
        }
        std::erase_if(Buffers, [](const Buffer& buffer) {
            if (!buffer.Sound.expired())
                return false;
            alDeleteBuffers(1, &buffer.Name);
            return true;
        });
    }

    Voice* ClaimVoice(int priority)
    {
        ReleaseWhatHasEnded();
        if (const auto idle = std::ranges::find(Voices, NoVoice, &Voice::Id); idle != Voices.end())
            return &*idle;

        // A higher number matters less. With 7 as the highest number playing, a new sound of
        // priority 5 takes that voice, while one of priority 7 is turned away, since a tie favours
        // what already plays.
        Voice& weakest = *std::ranges::max_element(Voices, {}, &Voice::Priority);
        if (weakest.Priority <= priority)
            return nullptr;
        Silence(weakest);
        return &weakest;
    }

    ALuint BufferOf(const std::shared_ptr<const Samples>& samples)
    {
        for (const Buffer& buffer : Buffers) {
            // Compares identity, not content: the same `Samples` object is uploaded once, however
            // many voices play it.
            if (buffer.Sound.lock() == samples)
                return buffer.Name;
        }
        ALuint name = 0;
        alGenBuffers(1, &name);
        // OpenAL wants the size in bytes: one second is 32000 values, or 128000 bytes.
        const auto bytes = static_cast<ALsizei>(samples->Values.size() * sizeof(float));
        alBufferData(name, AL_FORMAT_MONO_FLOAT32, samples->Values.data(), bytes, Samples::Rate);
        Buffers.push_back({samples, name});
        return name;
    }
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers()
{
    static constexpr ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto state = State::Open(OpenDefaultDeviceQuietly(), attributes);
    if (!state)
        base::LogInfo("There is no sound device, so the game plays silently");
    // The constructor is private, so `std::make_unique` cannot call it.
    return std::unique_ptr<SoundDevice>(state ? new SoundDevice(std::move(state)) : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback()
{
    // A loopback device needs channels, sample type and rate spelled out. `Read` depends on this
    // choice of two floats a frame.
    static constexpr ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate, 0};
    auto state = State::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    return std::unique_ptr<SoundDevice>(state ? new SoundDevice(std::move(state)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<State> state)
    : _state(std::move(state))
{
}

SoundDevice::~SoundDevice()
{
    // Sources go before the buffers attached to them, and both before the context they belong to.
    // The context must not be current when it is destroyed, and the device closes last.
    for (const Voice& voice : _state->Voices)
        alDeleteSources(1, &voice.Source);
    for (const Buffer& buffer : _state->Buffers)
        alDeleteBuffers(1, &buffer.Name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_state->Context);
    alcCloseDevice(_state->Device);
}

SoundDevice::VoiceId SoundDevice::Start(
    const std::shared_ptr<const Samples>& samples, const VoiceSettings& settings, int priority)
{
    Voice* voice = _state->ClaimVoice(priority);
    if (!voice)
        return NoVoice;

    // Ids only count up, so the id of an ended sound never reaches the sound that has since taken
    // its voice.
    voice->Id = ++_state->LastId;
    voice->Priority = priority;
    voice->Sound = samples;
    alSourcei(voice->Source, AL_BUFFER, static_cast<ALint>(_state->BufferOf(samples)));
    Apply(*voice, settings);
    alSourcePlay(voice->Source);
    // Holds a sound started during a pause at its beginning; `SetPaused(false)` then finds it
    // paused and plays it.
    if (_state->Paused)
        alSourcePause(voice->Source);
    return voice->Id;
}

void SoundDevice::Adjust(VoiceId id, const VoiceSettings& settings)
{
    // Unchanged settings cost no AL calls, so a caller may repeat them freely.
    if (Voice* voice = _state->Find(id); voice && voice->Settings != settings)
        Apply(*voice, settings);
}

void SoundDevice::Stop(VoiceId id)
{
    if (Voice* voice = _state->Find(id))
        Silence(*voice);
}

void SoundDevice::SetPaused(bool paused)
{
    _state->Paused = paused;
    for (const Voice& voice : _state->Voices) {
        if (paused)
            alSourcePause(voice.Source);
        else if (SourceState(voice) == AL_PAUSED)
            alSourcePlay(voice.Source);
    }
}

std::vector<float> SoundDevice::Read(float seconds)
{
    // Whole frames: 0.5 seconds is 24000 frames and 48000 floats. A negative time counts as zero
    // and gives an empty result.
    const auto frames = static_cast<ALCsizei>(std::lround(std::max(seconds, 0.0f) * LoopbackRate));
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (frames > 0)
        alcRenderSamplesSOFT(_state->Device, samples.data(), frames);
    return samples;
}

}  // namespace engine
