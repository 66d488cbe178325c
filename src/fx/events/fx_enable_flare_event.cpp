/*
 * Switches a lens flare at the start of the event and keeps hold of it, so that a reset can reach
 * the same flare.
 */
#include "fx/events/fx_enable_flare_event.h"

#include "base/log.h"
#include "base/type.h"

void FXEnableFlareEvent::Describe(base::Type<FXEnableFlareEvent>& type)
{
    type.Base<FXEvent>().Field("flareEnabled", &FXEnableFlareEvent::flareEnabled);
}

void FXEnableFlareEvent::StartEvent()
{
    currentFlare = InstanceComponent<engine::LensFlare>();
    if (currentFlare)
        currentFlare->SetEnabled(flareEnabled);
}

void FXEnableFlareEvent::ResetEvent()
{
    base::LogInfo("FXEnableFlareEvent: Reset Event");
    // A reset turns the flare off whatever flareEnabled says.
    if (currentFlare)
        currentFlare->SetEnabled(false);
}
