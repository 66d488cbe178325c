#include "fx/core/fx_event.h"

#include "base/type.h"
#include "fx/core/fx_base.h"

void FXEvent::Describe(base::Type<FXEvent>& type)
{
    // "Frame" comes first, so that in a copy it does not round the trigger time.
    type.Field("eventId", &FXEvent::eventId)
        .Property("Frame", &FXEvent::Frame, &FXEvent::SetFrame)
        .Field("frame", &FXEvent::currentframe)
        .Field("trigger", &FXEvent::TriggerTime)
        .Field("duration", &FXEvent::Duration);
}

void FXEvent::SetFrame(int frame)
{
    currentframe = frame;
    TriggerTime = static_cast<float>(frame) / FramesPerSecond;
}

Ref<FXBase> FXEvent::Effect() const
{
    return parentTrack ? parentTrack->parentContainer : nullptr;
}
