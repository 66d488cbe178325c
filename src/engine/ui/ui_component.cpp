/*
 * Marks the rectangle of a component's object for layout, if there are both.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/layout/layout.h"

namespace engine {

void UiComponent::InvalidateLayout()
{
    if (engine::RectTransform* rect = Object() ? engine::RectTransform::Find(*Object()) : nullptr)
        MarkLayoutDirty(*rect);
}

}  // namespace engine
