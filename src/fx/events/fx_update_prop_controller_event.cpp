/*
 * Sets the propEnable flag of one entry in the figure's FXPropController. The renderer itself
 * changes when the controller next ticks, and an index outside the list is ignored.
 */
#include "fx/events/fx_update_prop_controller_event.h"

#include "base/type.h"
#include "fx/props/fx_prop_controller.h"

void FXUpdatePropControllerEvent::Describe(base::Type<FXUpdatePropControllerEvent>& type)
{
    type.Base<FXEvent>()
        .Field("isEnabled", &FXUpdatePropControllerEvent::isEnabled)
        .Field("propIndex", &FXUpdatePropControllerEvent::propIndex);
}

void FXUpdatePropControllerEvent::StartEvent()
{
    const Ref<FXPropTrack> track = parentTrack.As<FXPropTrack>();
    const Ref<FXPropController> controller = track ? track->TargetProps() : nullptr;
    if (controller && controller->propList.HasIndex(propIndex))
        controller->propList[propIndex].propEnable = isEnabled;
}

// Marks the whole effect, not just this event, as requiring automatic visibility.
void FXUpdatePropControllerEvent::Initialize()
{
    if (const Ref<FXBase> effect = Effect())
        effect->requiredAutoVisiblity = true;
}
