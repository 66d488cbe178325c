/*
 * Treats the capsule as a world-space line segment, `HalfAxis` to either side of the center,
 * thickened by `WorldRadius`.
 */
#include "engine/input/capsule_collider.h"

#include "base/type.h"

namespace engine {

void CapsuleCollider::Describe(base::Type<CapsuleCollider>& type)
{
    type.Base<Collider>().Field("Radius", &CapsuleCollider::Radius).Field("Height", &CapsuleCollider::Height);
}

Bounds CapsuleCollider::Bounds() const
{
    return {WorldCenter(), (glm::abs(HalfAxis()) + WorldRadius()) * 2.0f};
}

Vec3 CapsuleCollider::ClosestPoint(Vec3 point) const
{
    const Vec3 halfAxis = HalfAxis();
    const Vec3 onAxis = WorldCenter() + ClampLength(Project(point - WorldCenter(), halfAxis), Length(halfAxis));
    return onAxis + ClampLength(point - onAxis, WorldRadius());
}

float CapsuleCollider::WorldRadius() const
{
    const Vec3 scale = glm::abs(Object()->WorldScale());
    return Radius * std::max(scale.x, scale.z);
}

Vec3 CapsuleCollider::HalfAxis() const
{
    // At scale 1, height 2 and radius 0.5 leave 1 - 0.5 = 0.5 along the axis. A height of 1 or
    // less leaves 0, a sphere.
    const float halfHeight = Height * std::abs(Object()->WorldScale().y) / 2;
    return Object()->Up() * std::max(halfHeight - WorldRadius(), 0.0f);
}

}  // namespace engine
