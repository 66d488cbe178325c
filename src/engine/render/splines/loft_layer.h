#pragma once

#include "engine/render/splines/spline_shape.h"

namespace engine {

/// Names the path along which the `LoftStrip`s of its object run: the first spline of a shape.
class LoftLayer final : public Component {
public:
    static void Describe(base::Type<LoftLayer>& type);

    bool HasSpline() const { return Path && !Path->Splines.IsEmpty(); }
    /// In this object's own space. Without a spline it has no length.
    Spline Course() const { return HasSpline() ? Spline(Path->Splines.front()) : Spline(); }
    Vec3 WorldPointAt(float fraction) const { return Object()->TransformPoint(Course().PointAt(fraction)); }

    Ref<SplineShape> Path;
};

}  // namespace engine
