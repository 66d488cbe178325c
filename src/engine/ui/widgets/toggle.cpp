/*
 * Keeps a switch, its mark and its group in step; a click passes through the same `SetOn` that
 * other code calls.
 */
#include "engine/ui/widgets/toggle.h"

#include "base/type.h"
#include "engine/ui/widgets/toggle_group.h"

namespace engine {

void Toggle::Describe(base::Type<Toggle>& type)
{
    type.Base<Control>()
        .Field("isOn", &Toggle::_isOn)
        .OptionalField("Mark", &Toggle::Mark)
        .Field("onValueChanged", &Toggle::ValueChanged);
}

void Toggle::SetOn(bool on)
{
    if (std::exchange(_isOn, on) == on)
        return;
    ShowMark();
    // The others go off with `on` false, so their calls do not come back to the group. Their
    // listeners hear before this toggle's.
    if (const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(); group && on)
        group->SwitchOffAllBut(this);
    ValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>();
    // This binds clicks only: `SetOn(false)` can still leave the group with none chosen.
    const bool mustStayOn = _isOn && group && !group->AllowSwitchOff;
    if (IsInteractable() && !mustStayOn)
        SetOn(!_isOn);
}

void Toggle::ShowMark()
{
    if (Mark)
        Mark->SetActive(_isOn);
}

}  // namespace engine
