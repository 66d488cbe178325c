/*
 * Switches the FXTransform of the track's instance on or off; an instance without one is left
 * alone.
 */
#include "fx/events/fx_attach_event.h"

#include "base/type.h"

void FXAttachEvent::Describe(base::Type<FXAttachEvent>& type)
{
    type.Base<FXEvent>().Field("attach", &FXAttachEvent::attach);
}

void FXAttachEvent::StartEvent()
{
    if (const Ref<FXTransform> transform = InstanceComponent<FXTransform>())
        transform->SetEnabled(attach);
}
