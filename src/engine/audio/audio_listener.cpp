/*
 * Keeps the sound state that the whole engine shares: the output device, the volume, the pause
 * switch and the listener enabled last. The device is held while either this switch or the
 * engine's own pause is set. The volume is not passed to the device; sources multiply it into
 * their gain.
 */
#include "engine/audio/audio_listener.h"

#include "base/type.h"
#include "engine/scene/frame.h"

namespace engine {

namespace {

struct Hearing {
    std::unique_ptr<SoundDevice> Output;
    Ref<AudioListener> Listener;
    float Volume = 1;
    bool Paused = false;
};

Hearing hearing;
const ShutdownStep ResetHearing{[] { hearing = {}; }};

}  // namespace

REGISTER_TYPE(AudioListener);

void AudioListener::SetOutput(std::unique_ptr<SoundDevice> device)
{
    hearing.Output = std::move(device);
    SyncOutput();
}

SoundDevice* AudioListener::Output()
{
    return hearing.Output.get();
}

float AudioListener::Volume()
{
    return hearing.Volume;
}

void AudioListener::SetVolume(float volume)
{
    hearing.Volume = Clamp01(volume);
}

bool AudioListener::IsPaused()
{
    return hearing.Paused;
}

void AudioListener::SetPaused(bool paused)
{
    hearing.Paused = paused;
    SyncOutput();
}

void AudioListener::SyncOutput()
{
    // SetOutput comes through here too, so a device that arrives during a pause is held at once.
    if (hearing.Output)
        hearing.Output->SetPaused(hearing.Paused || engine::IsPaused());
}

Vec3 AudioListener::Position()
{
    return hearing.Listener ? hearing.Listener->Object()->Position() : Vec3();
}

void AudioListener::OnEnabled()
{
    hearing.Listener = this;
}

}  // namespace engine
