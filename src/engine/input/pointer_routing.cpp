/*
 * Holds the one selected object; `selected` already has its new value when the old object hears of
 * its deselection.
 */
#include "engine/input/pointer_routing.h"

namespace engine {
namespace {

Ref<SceneObject> selected;

}  // namespace

Ref<SceneObject> SelectedObject()
{
    return selected;
}

void SetSelectedObject(const Ref<SceneObject>& object)
{
    if (object != selected)
        SendTo(std::exchange(selected, object), &IDeselectHandler::OnDeselect);
}

}  // namespace engine
