#pragma once

#include "engine/audio/sound_device.h"
#include "engine/scene/component.h"

namespace engine {

/// The ear: the place from which distances to sounds are measured, and the switches that hold for all sound.
/// Everything plays without one, too.
class AudioListener : public Component {
public:
    /// Without an output, sounds play on silently. It is closed when the engine shuts down.
    static void SetOutput(std::unique_ptr<SoundDevice> device);
    static SoundDevice* Output();

    static float Volume();
    static void SetVolume(float volume);
    /// While paused, every source stands still and does not count as playing.
    static bool IsPaused();
    static void SetPaused(bool paused);
    /// Holds the output while the listener is paused or the application is in the background.
    static void SyncOutput();

    /// Of the listener that was enabled last; the origin when there is none.
    static Vec3 Position();

protected:
    void OnEnabled() override;
};

}  // namespace engine

using engine::AudioListener;
