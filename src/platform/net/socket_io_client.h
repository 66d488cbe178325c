#pragma once

#include "base/json.h"
#include "platform/net/network.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class WebSocket;
struct SocketIoPacket;

/// What can happen to a socket.io connection.
enum class SocketSignal { Connect, Disconnect, Error, Reconnecting, Reconnect, ReconnectFailed };

/// How a socket.io client connects. Times are on `base::Clock`.
struct SocketIoOptions {
    /// The server's major version: 2 for socket.io 2.x (Engine.IO revision 3), 4 for 3.x and 4.x (revision 4). A 2.x
    /// server also takes a revision 4 client but never pings it, so this is a setting and not found out by trying.
    int ServerVersion = 2;
    int ReconnectionAttempts = 4;
    double ConnectTimeoutSeconds = 30;
    /// The pause before the first reconnection attempt. It doubles with each one, up to the maximum.
    double ReconnectionDelaySeconds = 1;
    double MaxReconnectionDelaySeconds = 5;
    /// A PEM file of authorities to trust besides the system's.
    std::string TrustedCertificates{};
};

/// A socket.io client over WebSocket, with events, acknowledgements, pings and reconnection.
/// Letting go of it closes the connection, and then nothing is called back.
class SocketIoClient final : public Endpoint {
public:
    /// Gets the acknowledgement's arguments, or nothing when the connection was lost first.
    using Ack = std::function<void(std::optional<base::Json> arguments)>;

    /// Starts to connect to an address such as "https://host/socket.io/" on the next poll.
    [[nodiscard]] static std::shared_ptr<SocketIoClient> Open(std::string url, SocketIoOptions options = {});

    SocketIoClient(std::string url, SocketIoOptions options);
    ~SocketIoClient() override;

    bool IsOpen() const { return _state == State::Open; }

    /// `arguments` is an array. While the socket is not open, the event waits for the next attempt to connect.
    void Emit(std::string_view event, base::Json arguments, Ack ack = {});
    /// Ends the connection for good. An open one signals `Disconnect` before this returns.
    void Disconnect();
    /// Pings the open connection now, unless a ping is out already. Its pong comes after everything that the server
    /// sent before it read the ping, so polling until nothing is in flight brings all of that in. Only a 2.x server
    /// takes pings: a later one pings the client, and this does nothing.
    void Ping();

    void Poll() override;
    bool IsInFlight() const override;
    void ListSockets(std::vector<int>& sockets) const override;

    std::function<void(SocketSignal)> OnSignal;
    std::function<void(const std::string& event, const base::Json& arguments)> OnEvent;

private:
    enum class State { Waiting, Connecting, Open, Closed };

    bool ServerPings() const { return _options.ServerVersion >= 3; }
    void StartAttempt();
    /// Sends it unless the server has said that it takes no message so long; then the acknowledgement gets nothing.
    void Send(std::string message, std::optional<int> ackId);
    void Receive(SocketIoPacket packet);
    void OnConnected();
    void KeepAlive();
    void OnLost();
    /// Drops the connection, and tells the listeners and everybody who waits for an acknowledgement.
    void HangUp(State next);
    void Signal(SocketSignal signal) const;

    std::string _url;
    SocketIoOptions _options;
    State _state = State::Waiting;
    /// Shared, because a callback may hang up while the connection is being read.
    std::shared_ptr<WebSocket> _socket;
    /// When the state's next step is due: the attempt, its time-out, the ping or the pong.
    double _dueAt = 0;
    int _reconnections = 0;
    double _pingInterval = 25;
    double _pingTimeout = 5;
    /// The longest message that the server takes, in bytes; revision 4 says it.
    size_t _maxPayload = SIZE_MAX;
    bool _awaitingPong = false;
    std::vector<std::pair<std::string, std::optional<int>>> _unsent;
    std::map<int, Ack> _acks;
    int _nextAckId = 0;
};

}  // namespace platform
