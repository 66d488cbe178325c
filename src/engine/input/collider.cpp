/*
 * Keeps the list of enabled colliders and casts spheres against it, a ray being a sphere of radius
 * 0. Shapes take part through `ClosestPoint` alone, so a cast needs no code for each shape.
 */
#include "engine/input/collider.h"

#include "base/type.h"

namespace engine {
namespace {

constexpr float Tolerance = 1e-3f;
constexpr int MaxSteps = 32;

List<Ref<Collider>> enabledColliders;

/// Newton's method on the gap between sphere and shape. Along a line the gap to a convex shape is a convex function,
/// so no step overshoots, and a gap that has stopped shrinking never shrinks again.
std::optional<CastHit> Sweep(const Ref<Collider>& collider, const Ray& ray, float radius, float maxDistance)
{
    float distance = 0;
    for (int step = 0; step < MaxSteps && distance <= maxDistance; ++step) {
        const Vec3 middle = ray.PointAt(distance);
        const Vec3 nearest = collider->ClosestPoint(middle);
        const float gap = Distance(middle, nearest) - radius;
        // Touching at step 0 means that the sphere began in contact, which is no hit.
        if (gap <= Tolerance)
            return step == 0 ? std::nullopt : std::optional(CastHit{collider, nearest, distance});
        // How much the gap shrinks per unit travelled, given a unit direction. A gap of 3 closing
        // at 0.5 moves the sphere on by 6. Zero or less means it is not approaching, and would
        // spoil the division.
        const float closingRate = glm::dot(ray.direction, Normalized(nearest - middle));
        if (closingRate <= 0)
            break;
        distance += gap / closingRate;
    }
    return std::nullopt;
}

}  // namespace

void Collider::Describe(base::Type<Collider>& type)
{
    type.Base<Component>().Field("Center", &Collider::Center);
}

void Collider::SetIgnores(Collider& other, bool ignore)
{
    // Both sides are changed, so `Ignores` answers the same whichever collider is asked.
    if (ignore) {
        _ignored.AddUnique(&other);
        other._ignored.AddUnique(this);
    } else {
        _ignored.Remove(&other);
        other._ignored.Remove(this);
    }
}

void Collider::OnEnabled()
{
    enabledColliders.AddUnique(this);
}

void Collider::OnDisabled()
{
    enabledColliders.Remove(this);
}

Vec3 Collider::WorldCenter() const
{
    return Object()->TransformPoint(Center);
}

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask)
{
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    std::optional<CastHit> first;
    for (const Ref<Collider>& collider : enabledColliders) {
        // A mask of 4 has only bit 2 set and so admits only layer 2.
        if (!(layerMask >> collider->Object()->Layer() & 1))
            continue;
        // The nearest hit so far limits the next sweep, so a later hit is never farther away.
        if (const auto hit = Sweep(collider, unitRay, radius, first ? first->Distance : maxDistance))
            first = hit;
    }
    return first;
}

std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, int layerMask)
{
    return SphereCast(ray, 0, maxDistance, layerMask);
}

}  // namespace engine
