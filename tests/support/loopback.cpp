/*
 * Sends the engine's sound to a loopback device and measures the samples of the last frame heard.
 * `Listen()` must come before `StrengthOf()`, which works on the samples it has kept.
 */
#include "tests/support/loopback.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/frame.h"

#include <complex>

using engine::SoundDevice;

Loopback::Loopback()
{
    AudioListener::SetOutput(SoundDevice::OpenLoopback());
    if (!AudioListener::Output())
        throw std::runtime_error("There is no loopback sound device");
}

Loopback::Peak Loopback::Listen(double seconds)
{
    // Each frame's sound is read, though only the last is kept, so that the device keeps pace with
    // the game.
    for (int frame = base::RoundToInt(seconds * engine::Time::TargetFrameRate()); frame > 0; --frame) {
        engine::RunFrame();
        _lastFrame = AudioListener::Output()->Read(engine::Time::UnscaledDelta());
    }
    Peak peak;
    for (size_t i = 0; i < _lastFrame.size(); i += 2) {
        peak.Left = std::max(peak.Left, std::abs(_lastFrame[i]));
        peak.Right = std::max(peak.Right, std::abs(_lastFrame[i + 1]));
    }
    return peak;
}

float Loopback::StrengthOf(float hertz) const
{
    // Samples alternate left and right, and only the left is measured. A sine of amplitude 0.5 at
    // this pitch sums to about a quarter of `count`, and the doubling below restores 0.5.
    const size_t count = _lastFrame.size() / 2;
    std::complex<float> sum;
    for (size_t i = 0; i < count; ++i)
        sum += _lastFrame[2 * i]
            * std::polar(1.0f, 2 * base::Pi * hertz * static_cast<float>(i) / SoundDevice::LoopbackRate);
    return 2 * std::abs(sum) / static_cast<float>(count);
}
