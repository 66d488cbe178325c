#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Mono sound in memory.
struct Samples {
    static constexpr int Rate = 32000;

    std::vector<float> Values;
};

/// How one playing sound is heard.
struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    float Pan = 0;  ///< -1 is left, 1 is right.
    bool Loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Mixes playing sounds into the speakers, or into memory where a test can read them.
/// Only one device may be open at a time.
class SoundDevice {
public:
    /// Names one play of a sound. Calls with the id of a sound that has ended do nothing.
    using VoiceId = std::uint64_t;
    static constexpr VoiceId NoVoice = 0;
    static constexpr int LoopbackRate = 48000;
    static constexpr int MaxVoices = 48;

    /// Null when the machine has no sound output.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// A device that mixes only when `Read` asks for samples.
    static std::unique_ptr<SoundDevice> OpenLoopback();
    ~SoundDevice();

    /// With every voice busy, the one with the highest priority number gives way, unless that would be the new one.
    VoiceId Start(const std::shared_ptr<const Samples>& samples, const VoiceSettings& settings, int priority);
    void Adjust(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void SetPaused(bool paused);

    /// Mixes the next `seconds` of a loopback device, as left and right samples in turn.
    std::vector<float> Read(float seconds);

private:
    struct State;

    explicit SoundDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

}  // namespace engine
