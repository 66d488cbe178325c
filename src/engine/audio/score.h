#pragma once

#include "engine/audio/instrument.h"
#include "engine/audio/sound_device.h"

#include <vector>

namespace base {
class Json;
}

namespace engine {

/// The recipe of a sound or a piece of music: notes on a few instruments, turned into samples on demand.
class Score {
public:
    /// The format is in docs/sound.md.
    static Score FromJson(const base::Json& json);

    /// In seconds. A loop is as long as its steps, and what rings past the end is heard at the start.
    float Length() const;
    /// The samples peak at the score's level, however many parts there are.
    Samples Render() const;

private:
    struct Note {
        std::size_t Sound;
        float Start;
        float Seconds;
        float Frequency;
        float Gain;
    };

    void AddPart(const base::Json& part, float step);
    float RingingLength() const;
    void MixNotes(std::vector<float>& mix) const;

    std::vector<Instrument> _instruments;
    std::vector<Note> _notes;
    float _writtenLength = 0;
    bool _loops = false;
    float _reverb = 0;
    float _level = 0.5f;
};

}  // namespace engine
