/*
 * Follows the main mesh only when both figure and mesh are found; otherwise nothing changes, with
 * no fallback to its own object.
 */
#include "fx/tracks/visibility/fx_custom_visibility_tracker.h"

#include "base/type.h"

REGISTER_TYPE(FXCustomVisibilityTracker);

void FXCustomVisibilityTracker::SetupRenderer(const Ref<SceneObject>& object)
{
    const Ref<SceneObject> figure = FindFigure(object);
    if (const Ref<SceneObject> mesh = figure ? FindMainMesh(figure) : nullptr)
        Follow(mesh);
}
