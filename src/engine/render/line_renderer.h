#pragma once

#include "engine/render/ribbon_renderer.h"

namespace engine {

/// A ribbon through a list of points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(base::Type<LineRenderer>& type);

    List<Vec3> Points;
    /// Otherwise the points move with the object.
    bool UseWorldSpace = false;

protected:
    List<Knot> Knots() const override;
};

}  // namespace engine
