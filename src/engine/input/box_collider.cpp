/*
 * Does its geometry in the object's own space, where the box lies along the axes, and uses the
 * object's transform to bring the results into world space.
 */
#include "engine/input/box_collider.h"

#include "base/type.h"

namespace engine {

void BoxCollider::Describe(base::Type<BoxCollider>& type)
{
    type.Base<Collider>().Field("Size", &BoxCollider::Size);
}

Bounds BoxCollider::Bounds() const
{
    return engine::Bounds{Center, Size}.Transformed(Object()->LocalToWorld());
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const
{
    const Vec3 local = Object()->InverseTransformPoint(point);
    return Object()->TransformPoint(engine::Bounds{Center, Size}.ClosestPoint(local));
}

}  // namespace engine
