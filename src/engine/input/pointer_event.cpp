/*
 * Writes a pointer's state as one line of text, naming the dragged object only once a drag has
 * really begun.
 */
#include "engine/input/pointer_event.h"

#include <fmt/core.h>

namespace engine {

std::string PointerEvent::ToString() const
{
    const auto name = [](const Ref<SceneObject>& object) { return object ? object->Name() : "none"; };
    return fmt::format("Pointer {} at ({}, {}) over {}, pressed {}, dragged {}", PointerId, Position.x, Position.y,
        name(CurrentHit.Object), name(Pressed), name(Dragging ? Dragged : nullptr));
}

}  // namespace engine
