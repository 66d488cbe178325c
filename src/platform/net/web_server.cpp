#include "platform/net/web_server.h"

#include "base/numbers.h"
#include "platform/net/loopback_link.h"
#include "platform/net/web_context.h"

#include <algorithm>
#include <fmt/core.h>
#include <libwebsockets.h>
#include <map>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr size_t ChunkBytes = 256 << 10;

/// -1 when the port is busy.
int OpenListener(int port)
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Lets the port be bound again while connections of an earlier listener still linger in
    // TIME_WAIT.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Accepted sockets inherit this.
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // For port 0 the kernel chooses, which is why the server asks the socket for its port instead
    // of keeping the argument.
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener, SOMAXCONN) == 0)
        return listener;
    // A failed socket() ends here too: bind refuses -1, and closing -1 only sets errno.
    close(listener);
    return -1;
}

// The library files the request's path under a token that depends on the method, so the token with
// a length tells the method. Empty for a method outside the table, such as PATCH.
std::string MethodOf(lws* connection)
{
    constexpr std::pair<lws_token_indexes, const char*> Methods[] = {{WSI_TOKEN_GET_URI, "GET"},
        {WSI_TOKEN_POST_URI, "POST"}, {WSI_TOKEN_PUT_URI, "PUT"}, {WSI_TOKEN_DELETE_URI, "DELETE"}};
    for (const auto& [token, name] : Methods) {
        if (lws_hdr_total_length(connection, token) > 0)
            return name;
    }
    return {};
}

std::string KnownHeader(lws* connection, lws_token_indexes token, int fragment = 0)
{
    // One byte more than the value, as the library also writes a terminating zero. A missing
    // header has length 0 and comes out empty.
    std::string value(lws_hdr_fragment_length(connection, token, fragment) + 1, '\0');
    const int size = lws_hdr_copy_fragment(connection, value.data(), static_cast<int>(value.size()), token, fragment);
    // The returned size leaves out the zero, and is negative when the copy failed.
    value.resize(std::max(size, 0));
    return value;
}

// Unlike KnownHeader, this tells a missing header (nullopt) from one that is present but empty.
std::optional<std::string> CustomHeader(lws* connection, const std::string& name)
{
    // The library looks custom headers up by their name including the colon.
    const std::string key = name + ":";
    const int size = lws_hdr_custom_length(connection, key.c_str(), static_cast<int>(key.size()));
    if (size < 0)
        return std::nullopt;
    std::string value(size + 1, '\0');
    lws_hdr_custom_copy(connection, value.data(), size + 1, key.c_str(), static_cast<int>(key.size()));
    value.resize(size);
    return value;
}

OrderedMap<std::string, std::string> QueryOf(lws* connection)
{
    OrderedMap<std::string, std::string> query;
    // The library splits the arguments at each "&", and the first empty fragment ends the walk.
    // "a=1&b&c=x=y" gives a the value "1", b an empty one and c "x=y", as only the first "="
    // separates.
    for (int index = 0;; ++index) {
        const std::string pair = KnownHeader(connection, WSI_TOKEN_HTTP_URI_ARGS, index);
        if (pair.empty())
            return query;
        const size_t equals = pair.find('=');
        query.Set(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
    }
}

// Builds head and body as one string, so that WriteResponse needs no more than an offset into it.
std::string Serialize(const HttpResponse& response)
{
    std::string text = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\n", response.Status,
        response.Status < 400 ? "OK" : "Error", response.Body.size());
    for (const auto& [name, value] : response.Headers)
        text += fmt::format("{}: {}\r\n", name, value);
    return text + "\r\n" + response.Body;
}

/// One accepted socket.
struct Connection {
    // Counted up from 1 and not reused, whereas the address of a library handle can return for a
    // later connection.
    ConnectionId Id = 0;
    int Socket = -1;
    // Looked up by the client's port and then the server's; WebSocket::Handle asks with the same
    // pair in the same order.
    std::shared_ptr<LoopbackLink> Link;
    bool IsWebSocket = false;
    // Once set, Find passes the connection over, so nothing more can be queued, and the write
    // callbacks end it when its output is gone.
    bool Closing = false;
    MessagePipe Pipe{};
    HttpRequest Request{};
    // What Content-Length announced; 0 without one.
    size_t BodyLength = 0;
    std::string Response{};
    size_t ResponseWritten = 0;
};

class LoopbackServer final : public WebServer {
public:
    LoopbackServer(int listener, std::vector<std::string> headerNames)
        : _listener(listener)
        , _port(LocalPort(listener))
        , _headerNames(std::move(headerNames))
        , _context(std::bind_front(&LoopbackServer::Handle, this))
    {
    }

    ~LoopbackServer() override
    {
        close(_listener);
        for (const auto& [handle, connection] : _connections)
            connection.Link->Server.Closed = true;
    }

    int Port() const override { return _port; }

    void Respond(ConnectionId id, HttpResponse response) override
    {
        const auto [handle, connection] = Find(id);
        if (!connection)
            return;
        connection->Response = Serialize(response);
        ++connection->Link->Server.Sent;
        // Comes last, because Find no longer returns the connection afterwards. A second Respond
        // for the same id therefore does nothing.
        Close(id);
    }

    void Send(ConnectionId id, std::string_view message) override
    {
        const auto [handle, connection] = Find(id);
        if (!connection)
            return;
        connection->Pipe.Queue(handle, message);
        ++connection->Link->Server.Sent;
    }

    void Close(ConnectionId id) override
    {
        const auto [handle, connection] = Find(id);
        if (!connection)
            return;
        // Only marks the connection and asks for a writable callback. WriteResponse or
        // WriteMessage then returns -1 once the output is gone, and the map entry goes with
        // LWS_CALLBACK_WSI_DESTROY.
        connection->Closing = connection->Link->Server.Closed = true;
        lws_callback_on_writable(handle);
    }

    // The queue is swapped for an empty one before delivery, so a notification that arrives while
    // listeners run waits for the next Poll and does not disturb the loop.
    void Poll() override
    {
        Accept();
        if (!_connections.empty())
            _context.Service();
        // The listeners run outside the library, so that they may do anything.
        for (const auto& notify : std::exchange(_notifications, {}))
            Network::Deliver(notify);
    }

    bool IsInFlight() const override
    {
        return std::ranges::any_of(_connections,
            [](const auto& entry) { return entry.second.IsWebSocket && entry.second.Link->IsInFlight(); });
    }

    void ListSockets(std::vector<int>& sockets) const override
    {
        sockets.push_back(_listener);
        for (const auto& [handle, connection] : _connections)
            sockets.push_back(connection.Socket);
    }

    // A closing connection counts even when its pipe is drained, as it still needs a writable
    // callback to end. That also covers HTTP responses, which bypass the pipe but always come with
    // Closing.
    bool HasOutput() const override
    {
        return std::ranges::any_of(
            _connections, [](const auto& entry) { return entry.second.Closing || !entry.second.Pipe.IsDrained(); });
    }

private:
    /// Finds nothing for a connection that is closing.
    std::pair<lws*, Connection*> Find(ConnectionId id)
    {
        for (auto& [handle, connection] : _connections) {
            if (connection.Id == id && !connection.Closing)
                return {handle, &connection};
        }
        return {};
    }

    void Accept()
    {
        // A failed accept still makes and destroys a socket in the kernel, which costs several times this look.
        pollfd listener{.fd = _listener, .events = POLLIN, .revents = 0};
        if (poll(&listener, 1, 0) <= 0)
            return;
        // Takes all waiting sockets: the listener does not block, so accept4 returns -1 once the
        // queue is empty.
        for (int socket; (socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
            auto link = LoopbackLink::Between(PeerPort(socket), _port);
            // Assigning the whole struct also resets the counters, so nothing from an earlier use
            // of the same two ports remains.
            link->Server = {.Joined = true};
            // When adoption fails, the library has closed the socket itself.
            if (lws* handle = lws_adopt_socket_vhost(_context.Host(), socket))
                _connections[handle] = {.Id = ++_lastId, .Socket = socket, .Link = std::move(link)};
        }
    }

    template<class Listener, class... Args>
    void Notify(Listener WebServer::* listener, Args... args)
    {
        // The arguments are stored by value, as the connection and the library's buffers may be
        // gone at delivery. The listener is looked up only then, so one that was set or cleared in
        // the meantime takes effect.
        _notifications.emplace_back([this, listener, ... args = std::move(args)] {
            if (this->*listener)
                (this->*listener)(args...);
        });
    }

    // Returning 0 lets the library carry on; -1 makes it drop the connection.
    int Handle(lws* handle, int reason, std::string_view data)
    {
        const auto found = _connections.find(handle);
        // The library also calls for handles that are not in the map, for instance during
        // adoption, before Accept has stored the new one.
        if (found == _connections.end())
            return 0;
        Connection& connection = found->second;
        switch (reason) {
        case LWS_CALLBACK_HTTP:
            return ReadHead(handle, connection, data);
        case LWS_CALLBACK_HTTP_BODY:
            return ReadBody(handle, connection, data);
        case LWS_CALLBACK_HTTP_WRITEABLE:
            return WriteResponse(handle, connection);
        case LWS_CALLBACK_ESTABLISHED:
            connection.IsWebSocket = true;
            Notify(&WebServer::OnSocketOpened, connection.Id);
            return 0;
        case LWS_CALLBACK_RECEIVE:
            return ReadMessage(handle, connection, data);
        case LWS_CALLBACK_SERVER_WRITEABLE:
            return WriteMessage(handle, connection);
        case LWS_CALLBACK_WSI_DESTROY:
            connection.Link->Server.Closed = true;
            // Only connections that reported OnSocketOpened report their end, so the two come in
            // pairs.
            if (connection.IsWebSocket)
                Notify(&WebServer::OnSocketClosed, connection.Id);
            // Must stay last, since the reference above points into this entry.
            _connections.erase(found);
            return 0;
        default:
            return 0;
        }
    }

    int ReadHead(lws* handle, Connection& connection, std::string_view path)
    {
        connection.Request = {.Method = MethodOf(handle), .Url = std::string(path), .Query = QueryOf(handle)};
        for (const std::string& name : _headerNames) {
            if (auto value = CustomHeader(handle, name))
                connection.Request.Headers.Set(name, std::move(*value));
        }
        // A missing or unreadable length counts as 0, so the request is reported without waiting
        // for a body. A negative one turns into a huge size_t, which the next line refuses.
        connection.BodyLength = base::ParseInt64(KnownHeader(handle, WSI_TOKEN_HTTP_CONTENT_LENGTH)).value_or(0);
        // The limit is checked before any of the body is stored. The call with no bytes reports a
        // request without a body at once, as no body callback would follow.
        return connection.BodyLength > MaxMessageBytes ? -1 : ReadBody(handle, connection, {});
    }

    int ReadBody(lws* handle, Connection& connection, std::string_view bytes)
    {
        // Received doubles as the mark that the request was handed over; its contents have been
        // moved out by then, so later bytes are ignored.
        if (connection.Link->Server.Received > 0)
            return 0;
        connection.Request.Body.append(bytes);
        // With a length of 10 and pieces of 6 and 4 bytes, the first call stops here and the
        // second reports the request.
        if (connection.Request.Body.size() < connection.BodyLength)
            return 0;
        ++connection.Link->Server.Received;
        // The answer may come at any later time, so the library must not time the connection out
        // meanwhile.
        lws_set_timeout(handle, NO_PENDING_TIMEOUT, 0);
        Notify(&WebServer::OnRequest, connection.Id, std::move(connection.Request));
        return 0;
    }

    static int WriteResponse(lws* handle, Connection& connection)
    {
        const size_t size = std::min(connection.Response.size() - connection.ResponseWritten, ChunkBytes);
        // Nothing left to write means either that the response is out, which ends the connection,
        // or that Respond has not been called yet.
        if (size == 0)
            return connection.Closing ? -1 : 0;
        auto* bytes = reinterpret_cast<unsigned char*>(connection.Response.data()) + connection.ResponseWritten;
        // The piece counts as written in full, because the library keeps what the kernel does not
        // take and sends it first.
        connection.ResponseWritten += size;
        // Asked for even after the last piece, as only a turn with nothing left closes. A response
        // of 600 KiB takes turns of 256, 256 and 88 KiB, and the fourth returns -1.
        lws_callback_on_writable(handle);
        return lws_write(handle, bytes, size, LWS_WRITE_HTTP) < 0 ? -1 : 0;
    }

    int ReadMessage(lws* handle, Connection& connection, std::string_view fragment)
    {
        const MessagePipe::Progress progress = connection.Pipe.Read(handle, fragment);
        if (progress == MessagePipe::Progress::Complete) {
            ++connection.Link->Server.Received;
            Notify(&WebServer::OnSocketMessage, connection.Id, connection.Pipe.TakeMessage());
        }
        return progress == MessagePipe::Progress::TooLarge ? -1 : 0;
    }

    static int WriteMessage(lws* handle, Connection& connection)
    {
        if (connection.Closing && connection.Pipe.IsDrained())
            return -1;
        // The connection can end only in a callback that finds the pipe drained, so another turn
        // is needed after the last message.
        if (connection.Closing)
            lws_callback_on_writable(handle);
        return connection.Pipe.WriteNext(handle) ? 0 : -1;
    }

    int _listener;
    int _port;
    std::vector<std::string> _headerNames;
    std::map<lws*, Connection> _connections;
    ConnectionId _lastId = 0;
    std::vector<std::function<void()>> _notifications;
    // Declared last and so destroyed first: callbacks made while it shuts down still find the
    // connections and the notification list alive.
    WebContext _context;
};

}  // namespace

std::shared_ptr<WebServer> WebServer::Listen(int port, std::vector<std::string> headerNames)
{
    const int listener = OpenListener(port);
    if (listener < 0)
        return nullptr;
    // From here the server owns the listener and closes it in its destructor.
    auto server = std::make_shared<LoopbackServer>(listener, std::move(headerNames));
    Network::Add(server);
    return server;
}

}  // namespace platform
