#pragma once

#include "base/json.h"
#include "platform/net/web_server.h"

#include <optional>
#include <set>

namespace platform {

/// Speaks socket.io 2.x on the WebSocket connections of a server. It sends no pings and expects none, because a
/// loopback peer that dies closes its connection.
class SocketIoServer {
public:
    /// An event from a client.
    struct Event {
        ConnectionId Connection = 0;
        std::string Name;
        base::Json Arguments;
        std::optional<int> AckId;
    };

    explicit SocketIoServer(std::shared_ptr<WebServer> server);
    SocketIoServer(const SocketIoServer&) = delete;
    SocketIoServer& operator=(const SocketIoServer&) = delete;
    ~SocketIoServer();

    /// `arguments` is an array.
    void Emit(ConnectionId connection, std::string_view event, base::Json arguments);
    /// Does nothing when the sender asked for no acknowledgement.
    void Acknowledge(const Event& event, base::Json arguments);
    bool IsConnected(ConnectionId connection) const { return _connections.contains(connection); }
    /// Breaks every connection as a failing network would.
    void DropAll();

    /// While false, new connections are closed at once.
    bool Accepting = true;
    std::function<void(const Event&)> OnEvent;
    std::function<void(ConnectionId)> OnDisconnect;

private:
    void Greet(ConnectionId connection);
    void Receive(ConnectionId connection, const std::string& message);
    void Forget(ConnectionId connection);

    std::shared_ptr<WebServer> _server;
    std::set<ConnectionId> _connections;
};

}  // namespace platform
