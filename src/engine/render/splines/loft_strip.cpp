/*
 * Sweeps a cross-section along a path and adds the surface to a triangle buffer. `Sweep` places
 * one row of vertices per step through `AddSection`, which scales the row by `WidthAt`, and then
 * joins neighbouring rows with quads. Its opening checks also protect the helpers, which divide by
 * the step and the path's length.
 */
#include "engine/render/splines/loft_strip.h"

#include "base/type.h"

namespace engine {

void LoftStrip::SectionPoint::Describe(base::Type<SectionPoint>& type)
{
    type.Field("At", &SectionPoint::At).Field("Color", &SectionPoint::Color);
}

void LoftStrip::Describe(base::Type<LoftStrip>& type)
{
    type.Base<Component>()
        .Field("Section", &LoftStrip::Section)
        .Field("PathLength", &LoftStrip::PathLength)
        .Field("Step", &LoftStrip::Step)
        .Field("Widths", &LoftStrip::Widths);
}

void LoftStrip::Sweep(const Spline& path, TriangleBuffer& triangles) const
{
    const float end = Clamp01(PathLength) * path.Length();
    if (end <= 0 || Step <= 0 || Widths.IsEmpty())
        return;

    // The steps count from the start, so that a strip that grows leaves what is there in place.
    std::vector<Vertex> vertices;
    // Rounds up so that the last row lies at the very end: an end of 2.5 with a step of 1 gives
    // rows at 0, 1, 2 and 2.5.
    const int steps = static_cast<int>(std::ceil(end / Step));
    for (int step = 0; step <= steps; ++step)
        AddSection(path, std::min(static_cast<float>(step) * Step, end), vertices);

    const size_t across = Section.size();
    for (size_t ahead = across; ahead < vertices.size(); ++ahead) {
        const size_t behind = ahead - across;
        // The last vertex of a row has no right neighbour: with three across, 3 and 4 start quads
        // and 5 does not.
        if ((ahead + 1) % across != 0)
            triangles.AddQuad(vertices[behind], vertices[ahead], vertices[ahead + 1], vertices[behind + 1]);
    }
}

void LoftStrip::AddSection(const Spline& path, float distance, std::vector<Vertex>& vertices) const
{
    const float fraction = distance / path.Length();
    const Vec3 middle = path.PointAt(fraction);
    // The width scales only the sideways offset; heights stay as they are.
    const Vec3 right = Normalized(glm::cross(Axis::Up, path.DirectionAt(fraction))) * WidthAt(distance);
    for (const SectionPoint& point : Section) {
        vertices.push_back({.Position = middle + right * point.At.x + Axis::Up * point.At.y,
            .Normal = Axis::Up,
            .Color = point.Color.ToVec4()});
    }
}

float LoftStrip::WidthAt(float distance) const
{
    // Blends between the two nearest widths: with widths 1 and 0 and a step of 1, a distance of
    // 1.5 lies halfway from 0 back to 1, giving 0.5.
    const float steps = distance / Step;
    const int passed = static_cast<int>(steps);
    return Lerp(
        Widths[passed % Widths.Count()], Widths[(passed + 1) % Widths.Count()], steps - static_cast<float>(passed));
}

}  // namespace engine
