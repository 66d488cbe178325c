#pragma once

#include "base/ptr.h"
#include "engine/audio/score.h"

#include <string>

namespace engine {

/// A sound that sources can play. Its samples are worked out on a worker, and only when there is an output.
class AudioClip : public base::Object {
public:
    /// The format is in docs/sound.md.
    static Ptr<AudioClip> FromJson(const base::Json& json);

    explicit AudioClip(Score score);

    /// In seconds.
    float Length() const { return _length; }
    /// Null while they are being worked out.
    std::shared_ptr<const Samples> ReadySamples();

    /// Where it was written, which tells it from every other.
    std::string Name;

private:
    struct Rendering;

    void StartRendering();

    Score _score;
    float _length;
    std::shared_ptr<Rendering> _rendering;
};

}  // namespace engine

using engine::AudioClip;
