#pragma once

#include "base/list.h"
#include "engine/scene/color.h"

namespace engine {

/// A colour over the range 0 to 1, blended between its stops; white when it has none. In content it is one colour,
/// a list of evenly spread colours, or a list of `[time, colour]` stops.
class Gradient {
public:
    struct Stop {
        bool operator==(const Stop&) const = default;

        float Time = 0;
        Color Value;
    };

    static Gradient FromJson(const base::Json& json);

    Gradient() = default;
    Gradient(Color from, Color to);
    explicit Gradient(List<Stop> stops);

    Color Evaluate(float time) const;
    const List<Stop>& Stops() const { return _stops; }

    base::Json ToJson() const;
    bool operator==(const Gradient&) const = default;

private:
    List<Stop> _stops;
};

}  // namespace engine
