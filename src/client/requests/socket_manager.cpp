/*
 * Passes the signals and events of the current connection on to listeners, which are looked up as
 * each one arrives, so they may be added after Open.
 */
#include "client/requests/socket_manager.h"

#include "base/keep.h"

namespace QEL::Client {

void SocketManager::Open(std::string url, platform::SocketIoOptions options)
{
    HangUp();
    _socket = platform::SocketIoClient::Open(std::move(url), std::move(options));
    _socket->OnSignal = WhileAlive(this, [this](platform::SocketSignal signal) { Signal(signal)(); });
    _socket->OnEvent = WhileAlive(this, [this](const std::string& event, const base::Json& arguments) {
        if (const auto* listeners = _pushes.Find(event))
            (*listeners)(arguments);
    });
}

void SocketManager::Close()
{
    _signals.Clear();
    _pushes.Clear();
    HangUp();
}

void SocketManager::HangUp()
{
    // The member is emptied first, so whatever runs during the disconnect already finds Socket()
    // null.
    if (const auto socket = std::exchange(_socket, nullptr))
        socket->Disconnect();
}

}  // namespace QEL::Client
