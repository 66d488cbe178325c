/*
 * Hands its id and data to the FXManager when the event starts; the data is passed on as it is,
 * without being parsed here.
 */
#include "fx/events/fx_broadcast_message_event.h"

#include "base/type.h"
#include "fx/core/fx_manager.h"

void FXBroadcastMessageEvent::Describe(base::Type<FXBroadcastMessageEvent>& type)
{
    type.Base<FXEvent>()
        .Field("messageEventId", &FXBroadcastMessageEvent::messageEventId)
        .Field("messageData", &FXBroadcastMessageEvent::messageData);
}

void FXBroadcastMessageEvent::StartEvent()
{
    FXManager::Instance()->BroadMessageToAllListeners(messageEventId, messageData);
}
