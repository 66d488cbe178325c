#pragma once

#include "platform/device/bitmap.h"

#include <memory>
#include <string>

namespace engine {

/// Reads the pictures of an Ogg Theora file, first to last.
class MovieDecoder {
public:
    /// Null when the bytes hold no Theora stream.
    static std::unique_ptr<MovieDecoder> Open(const std::string& file);
    ~MovieDecoder();

    glm::ivec2 Size() const;
    float FramesPerSecond() const;
    int FrameCount() const;

    /// Decodes up to that frame and gives its pixels. It cannot go back.
    platform::Bitmap Picture(int frame);

private:
    struct State;

    explicit MovieDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

}  // namespace engine
