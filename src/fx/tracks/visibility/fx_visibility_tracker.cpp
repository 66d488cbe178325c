/*
 * Copies the enabled state of one master renderer to a set of others on every tick. Follow chooses
 * the master and collects the followers, and Tick then works from those stored references alone.
 */
#include "fx/tracks/visibility/fx_visibility_tracker.h"

#include "base/type.h"
#include "core/utils.h"
#include "fx/actor/actor_animation_control.h"

void FXVisibilityTracker::Describe(base::Type<FXVisibilityTracker>& type)
{
    type.Base<Component>()
        .OptionalField("masterRenderer", &FXVisibilityTracker::masterRenderer)
        .OptionalField("renderer", &FXVisibilityTracker::renderer)
        .Field("childRenderers", &FXVisibilityTracker::childRenderers);
}

void FXVisibilityTracker::Tick()
{
    // Without a master the followers keep their state; they are not hidden.
    if (!masterRenderer)
        return;
    const bool shown = masterRenderer->IsEnabled();
    if (renderer)
        renderer->SetEnabled(shown);
    for (const Ref<engine::Renderer>& child : childRenderers) {
        // An entry can be empty, as the list is filled once and not refreshed by Tick.
        if (child)
            child->SetEnabled(shown);
    }
}

Ref<SceneObject> FXVisibilityTracker::FindFigure(const Ref<SceneObject>& object)
{
    return Utils::FindParentWithComponent<ActorAnimationControl>(object);
}

Ref<SceneObject> FXVisibilityTracker::FindMainMesh(const Ref<SceneObject>& figure)
{
    // The mesh is found by this exact object name, so renaming it in a figure breaks the link.
    return Utils::FindSceneObject("Render_Mesh", figure);
}

void FXVisibilityTracker::Follow(const Ref<SceneObject>& master)
{
    // The master must not be empty. Renderers added below this object later are not followed until
    // Follow runs again.
    masterRenderer = master->GetComponent<engine::Renderer>();
    renderer = GetComponent<engine::Renderer>();
    childRenderers = GetComponentsInChildren<engine::Renderer>();
}
