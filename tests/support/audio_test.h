#pragma once

#include "presentation/audio/audio_emitter.h"
#include "presentation/audio/audio_manager.h"
#include "tests/support/engine_test.h"

/// Has the audio manager running as after login, with the game's own mix and players.
class AudioTest : public EngineTest {
protected:
    AudioTest();
    ~AudioTest() override;

    /// Adds a file to an open bundle, which is opened anew for it.
    static void AddToBundle(const std::string& bundle, std::string_view path, std::string yaml);
    /// An event template in the category for effects, from the fields of an `AudioEvent` as YAML.
    Ref<AudioEvent> MakeEvent(std::string_view fields);
    /// The names of the one-shot sounds that have not been retired.
    List<std::string> OneShots() const;

    Ref<AudioManager> audio;

private:
    int _eventCount = 0;
};
