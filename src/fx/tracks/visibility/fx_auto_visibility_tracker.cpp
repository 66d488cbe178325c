/*
 * Follows the main mesh of the parent's figure, or its own object if there is no parent or no
 * mesh; a parent without a figure leaves the tracker unchanged.
 */
#include "fx/tracks/visibility/fx_auto_visibility_tracker.h"

#include "base/type.h"

REGISTER_TYPE(FXAutoVisibilityTracker);

void FXAutoVisibilityTracker::SetupRenderer(const Ref<SceneObject>& parent)
{
    if (!parent)
        return Follow(Object());
    if (const Ref<SceneObject> figure = FindFigure(parent)) {
        const Ref<SceneObject> mesh = FindMainMesh(figure);
        Follow(mesh ? mesh : Object());
    }
}
