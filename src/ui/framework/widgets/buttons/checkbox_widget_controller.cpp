/*
 * Uses the mark's own active state as the check, with no separate flag to keep in step.
 */
#include "ui/framework/widgets/buttons/checkbox_widget_controller.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"

namespace QEL::Stavik::UI {

void CheckboxWidgetController::Describe(base::Type<CheckboxWidgetController>& type)
{
    type.Base<Component>().OptionalField("CheckedMark", &CheckboxWidgetController::_CheckedMark);
}

void CheckboxWidgetController::SetCheck(bool isChecked)
{
    if (_CheckedMark)
        _CheckedMark->SetActive(isChecked);
}

bool CheckboxWidgetController::Checked() const
{
    // A box without a mark counts as unchecked, whatever `SetCheck` was given.
    return _CheckedMark && _CheckedMark->IsActiveInHierarchy();
}

}  // namespace QEL::Stavik::UI
