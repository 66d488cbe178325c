#pragma once

#include "engine/input/collider.h"

namespace engine {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    static void Describe(base::Type<BoxCollider>& type);

    engine::Bounds Bounds() const override;
    Vec3 ClosestPoint(Vec3 point) const override;

    Vec3 Size{1};
};

}  // namespace engine
