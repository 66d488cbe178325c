#include "platform/net/socket_io_server.h"

#include "platform/net/socket_io_packet.h"

namespace platform {

using base::Json;
using Kind = SocketIoPacket::Kind;

SocketIoServer::SocketIoServer(std::shared_ptr<WebServer> server)
    : _server(std::move(server))
{
    _server->OnSocketOpened = std::bind_front(&SocketIoServer::Greet, this);
    _server->OnSocketMessage = std::bind_front(&SocketIoServer::Receive, this);
    _server->OnSocketClosed = std::bind_front(&SocketIoServer::Forget, this);
}

SocketIoServer::~SocketIoServer()
{
    _server->OnSocketOpened = nullptr;
    _server->OnSocketMessage = nullptr;
    _server->OnSocketClosed = nullptr;
}

void SocketIoServer::Emit(ConnectionId connection, std::string_view event, Json arguments)
{
    _server->Send(connection, SocketIoPacket::ForEvent(event, std::move(arguments)).Encode());
}

void SocketIoServer::Acknowledge(const Event& event, Json arguments)
{
    if (event.AckId)
        _server->Send(event.Connection, SocketIoPacket{Kind::Ack, event.AckId, std::move(arguments)}.Encode());
}

void SocketIoServer::DropAll()
{
    for (const ConnectionId connection : _connections)
        _server->Close(connection);
}

void SocketIoServer::Greet(ConnectionId connection)
{
    if (!Accepting)
        return _server->Close(connection);
    _connections.insert(connection);
    const Json handshake = Json::Object({{"sid", std::to_string(connection)}, {"upgrades", Json::Array()},
        {"pingInterval", 25'000}, {"pingTimeout", 20'000}});
    _server->Send(connection, SocketIoPacket{.Type = Kind::Open, .Data = handshake}.Encode());
    _server->Send(connection, SocketIoPacket{.Type = Kind::Connect}.Encode());
}

void SocketIoServer::Receive(ConnectionId connection, const std::string& message)
{
    auto packet = SocketIoPacket::Decode(message);
    if (!packet || !_connections.contains(connection))
        return;
    if (packet->Type == Kind::Ping) {
        _server->Send(connection, SocketIoPacket{.Type = Kind::Pong}.Encode());
    } else if (packet->Type == Kind::Close || packet->Type == Kind::Disconnect) {
        _server->Close(connection);
    } else if (packet->Type == Kind::Event) {
        if (auto name = packet->TakeEventName(); name && OnEvent)
            OnEvent({connection, std::move(*name), std::move(packet->Data), packet->AckId});
    }
}

void SocketIoServer::Forget(ConnectionId connection)
{
    if (_connections.erase(connection) > 0 && OnDisconnect)
        OnDisconnect(connection);
}

}  // namespace platform
