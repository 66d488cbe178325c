#pragma once

#include "engine/scene/math.h"

#include <optional>

namespace base {
class Json;
}

namespace engine {

/// An upright rectangle, given by the corner with the least coordinates and a size.
struct Rect {
    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    /// `[x, y, width, height]`.
    static Rect FromJson(const base::Json& json);
    base::Json ToJson() const;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    float Area() const { return IsEmpty() ? 0 : width * height; }
    /// The least edges belong to the rectangle, the greatest do not.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    /// The shared area; empty when there is none.
    Rect Intersection(const Rect& other) const;
    /// The least that holds both. An empty one adds nothing.
    Rect Union(const Rect& other) const;

    bool operator==(const Rect&) const = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// A half-line. Distances along it count in lengths of `direction`.
struct Ray {
    Vec3 PointAt(float distance) const { return origin + direction * distance; }
    /// The distance at which it meets a plane; none when it runs along it or away from it.
    std::optional<float> HitPlane(Vec3 pointOnPlane, Vec3 normal) const;

    Vec3 origin;
    Vec3 direction = Axis::Forward;
};

/// A box along the axes.
struct Bounds {
    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, max - min}; }
    /// `{center: [x, y, z], size: [x, y, z]}`.
    static Bounds FromJson(const base::Json& json);
    base::Json ToJson() const;

    Vec3 Extents() const { return size / 2.0f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    bool Contains(Vec3 point) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// Grows to hold the point or the box.
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest box that holds this one after `matrix` moved it.
    Bounds Transformed(const Mat4& matrix) const;
    /// The distance at which the ray enters: 0 from inside, none when it misses.
    std::optional<float> Hit(const Ray& ray) const;

    bool operator==(const Bounds&) const = default;

    Vec3 center;
    Vec3 size;
};

}  // namespace engine
