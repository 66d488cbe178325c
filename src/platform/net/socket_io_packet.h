#pragma once

#include "base/json.h"

#include <optional>
#include <string>

namespace platform {

/// One WebSocket message of socket.io 2.x (Engine.IO revision 3), in the default namespace.
struct SocketIoPacket {
    enum class Kind { Open, Close, Ping, Pong, Connect, Disconnect, Event, Ack, Error };

    /// Nothing for a message of another kind or namespace. Data that is not JSON reads as null.
    static std::optional<SocketIoPacket> Decode(std::string_view message);
    /// An event whose data is the name followed by the arguments.
    static SocketIoPacket ForEvent(std::string_view name, base::Json arguments, std::optional<int> ackId = {});

    std::string Encode() const;
    /// Removes the name from an event's data, which leaves its arguments. Nothing when the event is malformed.
    std::optional<std::string> TakeEventName();

    Kind Type = Kind::Event;
    std::optional<int> AckId{};
    base::Json Data{};
};

}  // namespace platform
