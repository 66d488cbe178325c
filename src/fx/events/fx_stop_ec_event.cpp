/*
 * Passes instanceId to the track, which unregisters the effect started under it. An empty id is
 * ignored.
 */
#include "fx/events/fx_stop_ec_event.h"

#include "base/type.h"

void FXStopECEvent::Describe(base::Type<FXStopECEvent>& type)
{
    type.Base<FXEvent>().Field("instanceId", &FXStopECEvent::instanceId);
}

void FXStopECEvent::StartEvent()
{
    if (const Ref<FXECTrack> track = parentTrack.As<FXECTrack>(); track && !instanceId.empty())
        track->UnRegisterFXInstance(instanceId);
}
