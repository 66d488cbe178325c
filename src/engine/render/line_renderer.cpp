/*
 * Turns a list of points into the knots of a ribbon in world space, each with its share of the way
 * by index, not by distance: of five points, the second lies at 0.25.
 */
#include "engine/render/line_renderer.h"

#include "base/type.h"

namespace engine {

void LineRenderer::Describe(base::Type<LineRenderer>& type)
{
    type.Base<RibbonRenderer>()
        .Field("Points", &LineRenderer::Points)
        .Field("UseWorldSpace", &LineRenderer::UseWorldSpace);
}

List<RibbonRenderer::Knot> LineRenderer::Knots() const
{
    const auto last = static_cast<float>(Points.Count() - 1);
    List<Knot> knots;
    for (const Vec3& point : Points) {
        const float along = base::InverseLerp(0, last, static_cast<float>(knots.Count()));
        knots.Add({UseWorldSpace ? point : Object()->TransformPoint(point), along});
    }
    return knots;
}

}  // namespace engine
