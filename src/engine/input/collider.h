#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

class Collider;

/// Where a cast met a collider.
struct CastHit {
    Ref<engine::Collider> Collider;
    Vec3 Point;
    /// How far the ray, or the middle of the sphere, had come.
    float Distance = 0;
};

/// A convex shape that casts can hit while it is enabled. It moves, turns and scales with its object.
class Collider : public Component {
public:
    static void Describe(base::Type<Collider>& type);

    /// The box round it, in world space.
    virtual engine::Bounds Bounds() const = 0;
    /// The nearest point of the shape, in world space: the point itself when it lies inside.
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;

    /// Marks the two as passing through each other. Casts hit both all the same.
    void SetIgnores(Collider& other, bool ignore);
    bool Ignores(const Ref<Collider>& other) const { return _ignored.Contains(other); }

    /// In the object's own space.
    Vec3 Center;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec3 WorldCenter() const;

private:
    List<Ref<Collider>> _ignored;
};

/// The first collider that a sphere moving along the ray touches, on the layers of the mask. A collider that the
/// sphere overlaps from the start does not count.
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask = ~0);
std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, int layerMask = ~0);

}  // namespace engine
