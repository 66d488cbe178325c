#pragma once

#include "platform/net/http_message.h"
#include "platform/net/network.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Names one connection of a server. Using the id of one that has closed does nothing.
using ConnectionId = uint64_t;

/// An HTTP and WebSocket server that listens on loopback only. An HTTP connection carries one request.
class WebServer : public Endpoint {
public:
    /// Port 0 picks a free one. Null when the port is busy. Requests report only the named headers (in lower case).
    [[nodiscard]] static std::shared_ptr<WebServer> Listen(int port, std::vector<std::string> headerNames = {});

    virtual int Port() const = 0;

    /// Answers a request, at once or at any later time.
    virtual void Respond(ConnectionId connection, HttpResponse response) = 0;
    /// Sends a WebSocket message.
    virtual void Send(ConnectionId connection, std::string_view message) = 0;
    /// Closes a connection of either kind, once what was sent before has gone out.
    virtual void Close(ConnectionId connection) = 0;

    std::function<void(ConnectionId, const HttpRequest&)> OnRequest;
    std::function<void(ConnectionId)> OnSocketOpened;
    std::function<void(ConnectionId, const std::string& message)> OnSocketMessage;
    std::function<void(ConnectionId)> OnSocketClosed;
};

}  // namespace platform
