#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_message_track.h"

/// Sends a message to every `FXMessageListener` of the scene.
class FXBroadcastMessageEvent : public FXTrackEvent<FXMessageTrack> {
public:
    static void Describe(base::Type<FXBroadcastMessageEvent>& type);

    void StartEvent() override;

    /// A key of "DB/fxEventDB".
    std::string messageEventId = "OnTestMessage";
    std::string messageData;
};
