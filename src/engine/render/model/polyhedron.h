#pragma once

#include "engine/scene/math.h"

#include <span>
#include <vector>

namespace engine {

/// The bare surface of one shape of a model: points, and the faces between them.
struct Polyhedron {
    /// Indices of points, clockwise as seen from outside.
    using Face = std::vector<int>;

    /// These three are centred on the origin. `taper` is the width of the top as a share of the bottom's.
    static Polyhedron Ball(Vec3 size, int sides);
    static Polyhedron Box(Vec3 size, float bevel, float taper);
    static Polyhedron Cylinder(Vec2 size, float taper, int sides);
    /// Turns an outline of (radius, height) points, listed from the bottom up, round the y axis.
    static Polyhedron Lathe(std::span<const Vec2> outline, int sides);
    /// Follows a path of (x, y, z, radius) points.
    static Polyhedron Tube(std::span<const Vec4> path, int sides);
    /// An outline in the xy plane, thickest in its middle, from which all of it must be visible.
    static Polyhedron Plate(std::span<const Vec2> outline, float thickness);
    /// A disc of triangles that grow toward its rim; `slope` gives (radius, height) points from the middle out.
    static Polyhedron Ground(std::span<const Vec2> slope, int sides);
    /// A level rectangle of even triangles, `columns` of them across.
    static Polyhedron Field(Vec2 size, int columns);

    /// As long as the face is large.
    Vec3 NormalOf(const Face& face) const;
    void Transform(const Mat4& matrix);

    std::vector<Vec3> Points;
    std::vector<Face> Faces;
};

}  // namespace engine
