/*
 * Decides whether a control may be used: its own flag and its canvas groups must both agree.
 */
#include "engine/ui/widgets/control.h"

#include "base/type.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Control::Describe(base::Type<Control>& type)
{
    type.Base<Component>().Field("interactable", &Control::_interactable);
}

bool Control::IsInteractable() const
{
    return _interactable && CanvasGroup::AllowsInteraction(Object());
}

}  // namespace engine
