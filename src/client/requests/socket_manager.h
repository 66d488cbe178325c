#pragma once

#include "base/event.h"
#include "base/ordered_map.h"
#include "platform/net/socket_io_client.h"

namespace QEL::Client {

/// Holds a client's socket.io connection and its listeners, which stay when the connection is replaced.
class SocketManager : public base::Object {
public:
    /// Starts to connect, in place of any earlier connection.
    void Open(std::string url, platform::SocketIoOptions options);
    /// Forgets the listeners, then ends the connection.
    void Close();

    /// Null before `Open` and after `Close`.
    const std::shared_ptr<platform::SocketIoClient>& Socket() const { return _socket; }

    Event<>& Signal(platform::SocketSignal signal) { return _signals[signal]; }
    /// The listeners of one event of the server. They get its arguments, as an array.
    Event<const base::Json&>& Push(std::string_view event) { return _pushes[event]; }

private:
    void HangUp();

    std::shared_ptr<platform::SocketIoClient> _socket;
    OrderedMap<platform::SocketSignal, Event<>> _signals;
    OrderedMap<std::string, Event<const base::Json&>> _pushes;
};

}  // namespace QEL::Client
