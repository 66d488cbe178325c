/*
 * Switches off the other toggles of a group when one of them comes on.
 */
#include "engine/ui/widgets/toggle_group.h"

#include "base/type.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {

void ToggleGroup::Describe(base::Type<ToggleGroup>& type)
{
    type.Base<Component>().Field("allowSwitchOff", &ToggleGroup::AllowSwitchOff);
}

void ToggleGroup::SwitchOffAllBut(const Ref<Toggle>& chosen)
{
    for (const Ref<Toggle>& toggle : GetComponentsInChildren<Toggle>(IncludeInactive)) {
        // A toggle whose own lookup finds another group, as with nested groups, is left alone.
        // Inactive ones are switched off too.
        if (toggle && toggle != chosen && toggle->GetComponentInParent<ToggleGroup>() == this)
            toggle->SetOn(false);
    }
}

}  // namespace engine
