/*
 * Sends events over the client's socket, with or without an acknowledgement. The sending methods
 * all end in SendMessage or SendMessageCB, which drop the message without an error when there is
 * no socket; a callback given with it then never runs.
 */
#include "client/client.h"
#include "client/client_manager.h"
#include "client/requests/socket_manager.h"

namespace QEL::Client {

using base::Json;

void ClientManager::SendMessage(std::string_view event, Json arguments)
{
    if (const auto socket = _client->Socket())
        socket->Emit(event, std::move(arguments));
}

void ClientManager::SendMessageTo(std::string_view room, std::string_view event, Json arguments)
{
    SendMessage(event, Json::Array({room, std::move(arguments)}));
}

void ClientManager::SendMessageCB(std::string_view event, SocketHandler handler, Json arguments)
{
    const auto socket = _client->Socket();
    if (!socket)
        return;
    // An empty acknowledgement is swallowed here, so handlers can count on a value.
    socket->Emit(event, std::move(arguments), [handler](std::optional<Json> acknowledgement) {
        if (acknowledgement)
            handler(*acknowledgement);
    });
}

void ClientManager::Send(std::string_view command, const Json& payload, SocketHandler callback)
{
    // The payload travels as JSON text inside a one-element array, not as a nested object.
    SendMessageCB(command, std::move(callback), Json::Array({payload.Write()}));
}

void ClientManager::Send(std::string_view command, const Json& payload,
    std::function<void(const std::string& first, const std::string& rest)> callback)
{
    Send(command, payload, [callback](const Json& acknowledgement) {
        const std::string text = acknowledgement.Write();
        // Only the first comma splits: 7,a,b gives 7 and a,b. With no comma, substr up to npos
        // keeps the whole text as the first part.
        const size_t comma = text.find(',');
        callback(text.substr(0, comma), comma == text.npos ? "" : text.substr(comma + 1));
    });
}

void ClientManager::RegisterClientEventListener(std::string_view event, SocketHandler callback)
{
    if (const auto sockets = _client->SocketManager(); sockets && !sockets->Push(event))
        sockets->Push(event).Add(std::move(callback));
}

void ClientManager::UnRegisterClientEventListener(std::string_view event)
{
    _client->Off(event);
}

}  // namespace QEL::Client
