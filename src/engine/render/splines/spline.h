#pragma once

#include "base/list.h"
#include "engine/scene/math.h"

namespace engine {

/// A smooth curve through its knots, measured by length: equal steps of a fraction are equal distances.
class Spline {
public:
    Spline() = default;
    explicit Spline(const List<Vec3>& knots);

    float Length() const { return _samples.IsEmpty() ? 0 : _samples.back().Distance; }
    /// Fractions are held to 0..1. A spline without knots lies at the origin.
    Vec3 PointAt(float fraction) const;
    /// One unit long, or zero where the spline has no length.
    Vec3 DirectionAt(float fraction) const;

private:
    struct Sample {
        Vec3 Point;
        float Distance = 0;
    };

    void AddSample(Vec3 point);

    List<Sample> _samples;
};

}  // namespace engine
