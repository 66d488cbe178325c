#pragma once

#include "platform/net/loopback_link.h"
#include "platform/net/url.h"
#include "platform/net/web_context.h"

#include <future>
#include <vector>

namespace platform {

/// The client's end of one WebSocket connection, which its owner polls. Destroying it closes the connection.
class WebSocket {
public:
    /// Starts to connect. A wss peer must show a certificate that the system, or the given PEM file, vouches for.
    explicit WebSocket(Url url, const std::string& trustedCertificates = {});
    ~WebSocket();

    /// Moves bytes without blocking, and returns the messages that arrived.
    std::vector<std::string> Poll();
    /// Does nothing unless the connection is open.
    void Send(std::string_view message);

    /// True once it failed to connect, or ended.
    bool IsClosed() const { return _closed; }
    /// Null until it is open.
    const LoopbackLink* Link() const { return _link.get(); }
    bool HasUnsentMessages() const { return !_pipe.IsDrained(); }
    /// -1 unless it is open.
    int Socket() const;

private:
    void Connect(const std::string& address);
    int Handle(lws* connection, int reason, std::string_view data);
    int Receive(std::string_view fragment);

    Url _url;
    std::future<std::string> _address;
    /// Set while it is open.
    lws* _connection = nullptr;
    bool _closed = false;
    MessagePipe _pipe;
    std::vector<std::string> _inbox;
    std::shared_ptr<LoopbackLink> _link;
    WebContext _context;
};

}  // namespace platform
