#include "platform/net/socket_io_client.h"

#include "base/clock.h"
#include "base/log.h"
#include "platform/net/socket_io_packet.h"
#include "platform/net/web_socket.h"

#include <cmath>

namespace platform {

using base::Clock;
using base::Json;
using Kind = SocketIoPacket::Kind;

std::shared_ptr<SocketIoClient> SocketIoClient::Open(std::string url, SocketIoOptions options)
{
    auto client = std::make_shared<SocketIoClient>(std::move(url), std::move(options));
    Network::Add(client);
    return client;
}

SocketIoClient::SocketIoClient(std::string url, SocketIoOptions options)
    : _url(std::move(url))
    , _options(std::move(options))
{
}

SocketIoClient::~SocketIoClient() = default;

void SocketIoClient::Emit(std::string_view event, Json arguments, Ack ack)
{
    if (_state == State::Closed) {
        if (ack)
            ack(std::nullopt);
        return;
    }
    std::optional<int> ackId;
    if (ack) {
        ackId = _nextAckId++;
        _acks.emplace(*ackId, std::move(ack));
    }
    std::string message = SocketIoPacket::ForEvent(event, std::move(arguments), ackId).Encode();
    if (IsOpen())
        Send(std::move(message), ackId);
    else
        _unsent.emplace_back(std::move(message), ackId);
}

void SocketIoClient::Send(std::string message, std::optional<int> ackId)
{
    if (message.size() <= _maxPayload)
        return _socket->Send(message);

    // The server would hang up on it.
    base::LogWarning("A socket.io message of {} bytes is more than the server takes ({})", message.size(), _maxPayload);
    if (auto waiting = _acks.extract(ackId.value_or(-1)))
        Network::Deliver([&] { waiting.mapped()(std::nullopt); });
}

void SocketIoClient::Disconnect()
{
    HangUp(State::Closed);
}

void SocketIoClient::Poll()
{
    if (_state == State::Waiting && Clock::Seconds() >= _dueAt)
        StartAttempt();
    const auto socket = _socket;
    if (!socket)
        return;

    for (const std::string& message : socket->Poll()) {
        if (auto packet = SocketIoPacket::Decode(message))
            Receive(std::move(*packet));
        if (_socket != socket)
            return;
    }
    if (socket->IsClosed())
        OnLost();
    else if (Clock::Seconds() >= _dueAt)
        KeepAlive();
}

bool SocketIoClient::IsInFlight() const
{
    if (_state == State::Waiting)
        return Clock::Seconds() >= _dueAt;
    if (!IsOpen())
        return _state == State::Connecting;
    if (_socket->Link()->IsInProcess())
        return _socket->Link()->IsInFlight();
    return _awaitingPong || !_acks.empty() || _socket->HasUnsentMessages();
}

void SocketIoClient::ListSockets(std::vector<int>& sockets) const
{
    if (_socket)
        sockets.push_back(_socket->Socket());
}

void SocketIoClient::StartAttempt()
{
    _state = State::Connecting;
    _dueAt = Clock::Seconds() + _options.ConnectTimeoutSeconds;
    const auto url = Url::Parse(_url + (ServerPings() ? "?EIO=4" : "?EIO=3") + "&transport=websocket");
    if (!url)
        return OnLost();
    _socket = std::make_shared<WebSocket>(*url, _options.TrustedCertificates);
    if (_reconnections > 0)
        Signal(SocketSignal::Reconnecting);
}

void SocketIoClient::Receive(SocketIoPacket packet)
{
    switch (packet.Type) {
    case Kind::Open:
        _pingInterval = std::max(packet.Data["pingInterval"].DoubleOr(25'000), 1.0) / 1000;
        _pingTimeout = std::max(packet.Data["pingTimeout"].DoubleOr(5'000), 1.0) / 1000;
        if (ServerPings()) {
            const double most = packet.Data["maxPayload"].DoubleOr(0);
            _maxPayload = most >= 1 && most < 1e15 ? static_cast<size_t>(most) : SIZE_MAX;
            // A later server waits for the client to join the default namespace.
            _socket->Send(SocketIoPacket{.Type = Kind::Connect}.Encode());
        }
        break;
    case Kind::Connect:
        OnConnected();
        break;
    case Kind::Ping:
        _socket->Send(SocketIoPacket{.Type = Kind::Pong}.Encode());
        if (ServerPings() && IsOpen())
            _dueAt = Clock::Seconds() + _pingInterval + _pingTimeout;
        break;
    case Kind::Pong:
        if (std::exchange(_awaitingPong, false))
            _dueAt = Clock::Seconds() + _pingInterval;
        break;
    case Kind::Close:
    case Kind::Error:
        OnLost();
        break;
    case Kind::Disconnect:
        // The server sent this client away, so it does not come back by itself.
        HangUp(State::Closed);
        break;
    case Kind::Event:
        if (const auto name = packet.TakeEventName(); name && OnEvent)
            Network::Deliver([&, listener = OnEvent] { listener(*name, packet.Data); });
        break;
    case Kind::Ack:
        if (auto waiting = _acks.extract(packet.AckId.value_or(-1)))
            Network::Deliver([&] { waiting.mapped()(packet.Data.IsArray() ? std::move(packet.Data) : Json::Array()); });
        break;
    }
}

void SocketIoClient::OnConnected()
{
    if (IsOpen())
        return;
    _state = State::Open;
    // Either this client pings at the interval, or the server does, and then it is given the time-out as well.
    _dueAt = Clock::Seconds() + _pingInterval + (ServerPings() ? _pingTimeout : 0);
    const auto socket = _socket;
    for (auto& [message, ackId] : std::exchange(_unsent, {})) {
        if (_socket != socket)
            break;
        Send(std::move(message), ackId);
    }
    if (std::exchange(_reconnections, 0) > 0)
        Signal(SocketSignal::Reconnect);
    if (IsOpen())
        Signal(SocketSignal::Connect);
}

void SocketIoClient::KeepAlive()
{
    // Not open in time, no pong in time, or no ping from the server in time.
    if (!IsOpen() || _awaitingPong || ServerPings())
        return OnLost();
    Ping();
}

void SocketIoClient::Ping()
{
    if (!IsOpen() || _awaitingPong || ServerPings())
        return;
    _socket->Send(SocketIoPacket{.Type = Kind::Ping}.Encode());
    _awaitingPong = true;
    _dueAt = Clock::Seconds() + _pingTimeout;
}

void SocketIoClient::OnLost()
{
    const bool givingUp = _reconnections >= _options.ReconnectionAttempts;
    const double pause = _options.ReconnectionDelaySeconds * std::exp2(_reconnections++);
    _dueAt = Clock::Seconds() + std::min(pause, _options.MaxReconnectionDelaySeconds);
    const bool failedToConnect = !IsOpen();
    HangUp(givingUp ? State::Closed : State::Waiting);
    if (failedToConnect)
        Signal(SocketSignal::Error);
    if (givingUp)
        Signal(SocketSignal::ReconnectFailed);
}

void SocketIoClient::HangUp(State next)
{
    const bool wasOpen = std::exchange(_state, next) == State::Open;
    _socket = nullptr;
    _awaitingPong = false;
    _maxPayload = SIZE_MAX;
    _unsent.clear();
    const auto unanswered = std::exchange(_acks, {});
    if (wasOpen)
        Signal(SocketSignal::Disconnect);
    for (const auto& waiting : unanswered)
        Network::Deliver([&] { waiting.second(std::nullopt); });
}

void SocketIoClient::Signal(SocketSignal signal) const
{
    if (OnSignal)
        Network::Deliver([signal, listener = OnSignal] { listener(signal); });
}

}  // namespace platform
