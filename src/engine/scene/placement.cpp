/*
 * A placement registers itself as its object's one placement and writes the position field
 * directly, invalidating the world pose only on change.
 */
#include "engine/scene/placement.h"

namespace engine {

void Placement::Place(Vec3 localPosition)
{
    SceneObject& object = *Object();
    if (std::exchange(object._localPosition, localPosition) != localPosition)
        object.InvalidateWorldPose();
}

void Placement::OnAttachedToObject()
{
    Object()->_placement = this;
    OnAttached();
}

}  // namespace engine
