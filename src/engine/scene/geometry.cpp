/*
 * Works out how rectangles, rays and boxes contain, cross and enclose one another, and converts
 * rectangles and boxes to and from JSON. Combined shapes are built from corners, which reduces the
 * work to componentwise minima and maxima.
 */
#include "engine/scene/geometry.h"

#include "base/json_binding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Rect Rect::FromJson(const base::Json& json)
{
    const auto parts = base::FromJson<Vec4>(json);
    return {parts.x, parts.y, parts.z, parts.w};
}

base::Json Rect::ToJson() const
{
    return base::Json::Array({x, y, width, height});
}

bool Rect::Contains(Vec2 point) const
{
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const
{
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 min = glm::max(Min(), other.Min());
    // Raising the far corner to `min` stops the size going negative. For spans 0 to 1 and 3 to 4
    // the corners would be 3 and 1; the second becomes 3, which leaves a width of 0.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const
{
    if (other.IsEmpty())
        return IsEmpty() ? Rect{} : *this;
    if (IsEmpty())
        return other;
    return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

std::optional<float> Ray::HitPlane(Vec3 pointOnPlane, Vec3 normal) const
{
    const float distance = glm::dot(pointOnPlane - origin, normal) / glm::dot(direction, normal);
    // A ray along the plane divides by zero, and the infinity or NaN is turned down here.
    return std::isfinite(distance) && distance >= 0 ? std::optional{distance} : std::nullopt;
}

Bounds Bounds::FromJson(const base::Json& json)
{
    return {json.Has("center") ? base::FromJson<Vec3>(json["center"]) : Vec3{}, base::FromJson<Vec3>(json.At("size"))};
}

base::Json Bounds::ToJson() const
{
    return base::Json::Object({{"center", base::ToJson(center)}, {"size", base::ToJson(size)}});
}

bool Bounds::Contains(Vec3 point) const
{
    return ClosestPoint(point) == point;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const
{
    return glm::min(glm::max(point, Min()), Max());
}

void Bounds::Encapsulate(Vec3 point)
{
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    Vec3 span;
    // Each edge is turned and scaled by its column, and the absolute parts add up. A 2 by 1 by 1
    // box after a quarter turn about y spans 1 by 1 by 2.
    for (int axis = 0; axis < 3; ++axis)
        span += glm::abs(Vec3{matrix[axis]} * size[axis]);
    return {MultiplyPoint(matrix, center), span};
}

std::optional<float> Bounds::Hit(const Ray& ray) const
{
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    // Narrows the stretch of the ray that lies between the two faces of each axis in turn. From z
    // = -5 along +z, a unit box at the origin gives 4.5 to 5.5, so the hit is 4.5. Starting
    // `enter` at 0 yields 0 from inside and rejects boxes behind.
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.origin[axis];
        const float toMax = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed != 0) {
            enter = std::max(enter, std::min(toMin / speed, toMax / speed));
            leave = std::min(leave, std::max(toMin / speed, toMax / speed));
        } else if (toMin > 0 || toMax < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional{enter} : std::nullopt;
}

}  // namespace engine
