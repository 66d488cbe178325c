#pragma once

#include "engine/input/collider.h"

namespace engine {

/// A cylinder with round ends along its object's y axis. No higher than it is wide, it is a sphere.
class CapsuleCollider final : public Collider {
public:
    static void Describe(base::Type<CapsuleCollider>& type);

    engine::Bounds Bounds() const override;
    Vec3 ClosestPoint(Vec3 point) const override;

    float Radius = 0.5f;
    /// From tip to tip.
    float Height = 2;

private:
    float WorldRadius() const;
    /// From the middle of the capsule to the middle of its upper end.
    Vec3 HalfAxis() const;
};

}  // namespace engine
