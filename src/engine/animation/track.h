#pragma once

#include "engine/animation/easing.h"

#include <string>
#include <vector>

namespace base {
class Json;
}

namespace engine {

/// The numbers of one animated value: a flag, a number, a vector or a colour.
struct Channels {
    static constexpr int Count = 4;
    static constexpr unsigned All = 0b1111;

    /// A single number fills every channel.
    static Channels FromJson(const base::Json& json);

    bool operator==(const Channels&) const = default;

    float Values[Count] = {};
};

/// The keys of one property of one object in a clip.
struct Track {
    enum class Mode { Set, Add, Multiply };

    struct Key {
        float Time = 0;
        Channels Value;
        Easing Arrival = Easing::Smooth;
    };

    /// `name` is a property as content writes it: "turn.x", "alpha", "Image.color.a".
    static Track Read(
        const std::string& path, const std::string& name, const base::Json& keys, float length, Easing easing);

    Channels Sample(float time) const;
    /// Whether both drive some channel of the same property.
    bool Overlaps(const Track& other) const;

    /// From the animated object; "." is that object itself.
    std::string Path;
    /// The class of the component that has the property; empty for the first that does.
    std::string ComponentName;
    std::string Property;
    /// One bit for each channel that the track drives.
    unsigned Mask = Channels::All;
    Mode Effect = Mode::Set;
    std::vector<Key> Keys;
    std::string Place;
};

}  // namespace engine
