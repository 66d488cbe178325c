/*
 * Registers the group's fields, and climbs from an object through its parents to tell whether it
 * may be interacted with.
 */
#include "engine/ui/canvas_group.h"

#include "base/type.h"

namespace engine {

void CanvasGroup::Describe(base::Type<CanvasGroup>& type)
{
    type.Base<Component>()
        .Field("Alpha", &CanvasGroup::Alpha)
        .Field("Desaturation", &CanvasGroup::Desaturation)
        .Field("Brightness", &CanvasGroup::Brightness)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksHits", &CanvasGroup::BlocksHits)
        .Field("IgnoreParentGroups", &CanvasGroup::IgnoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const Ref<Entity>& entity)
{
    for (Ref<SceneObject> object = entity->Object(); object; object = object->Parent()) {
        const CanvasGroup* group = FindEnabled<CanvasGroup>(*object);
        // The nearest group that is locked or ignores its parents decides: an interactable one
        // that ignores them returns true, even below a locked one.
        if (group && (!group->Interactable || group->IgnoreParentGroups))
            return group->Interactable;
    }
    return true;
}

}  // namespace engine
