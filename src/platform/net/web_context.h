#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct lws;
struct lws_context;
struct lws_vhost;
struct ssl_ctx_st;

namespace platform {

/// The largest WebSocket message, or request body, that is accepted. A larger one ends the connection.
inline constexpr size_t MaxMessageBytes = size_t{8} << 20;

/// One instance of the WebSocket library, for a client or a server.
class WebContext {
public:
    /// Hears the library's events. A result other than 0 closes the connection.
    using Handler = std::function<int(lws* connection, int reason, std::string_view data)>;

    /// Setting up TLS is slow, so it is done only when asked for.
    explicit WebContext(Handler handler, bool tls = false, const std::string& trustedCertificates = {});
    WebContext(const WebContext&) = delete;
    WebContext& operator=(const WebContext&) = delete;
    /// Closes every connection without telling the handler.
    ~WebContext();

    /// Does not block.
    void Service();

    lws_context* Context() const { return _context; }
    lws_vhost* Host() const { return _host; }

private:
    Handler _handler;
    std::shared_ptr<ssl_ctx_st> _tls;
    lws_context* _context = nullptr;
    lws_vhost* _host = nullptr;
};

/// Sends and assembles the text messages of one WebSocket connection.
class MessagePipe {
public:
    enum class Progress { Partial, Complete, TooLarge };

    void Queue(lws* connection, std::string_view message);
    /// Call when the connection can be written. Returns false when it broke.
    bool WriteNext(lws* connection);
    bool IsDrained() const { return _outbox.empty(); }

    Progress Read(lws* connection, std::string_view fragment);
    std::string TakeMessage();

private:
    std::deque<std::string> _outbox;
    std::string _incoming;
};

}  // namespace platform
