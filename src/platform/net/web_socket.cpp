/*
 * Drives the client's end of a WebSocket through repeated polls. The constructor starts the host
 * lookup, the first Poll that finds it finished calls Connect, and the library's callbacks then
 * reach Handle, which opens the connection, fills the inbox and notes the end. _connection is set
 * only while the connection is open and gates Send, Socket and Receive; _closed never goes back to
 * false.
 */
#include "platform/net/web_socket.h"

#include <libwebsockets.h>
#include <netdb.h>
#include <thread>

namespace platform {

namespace {

/// The host's numeric address, IPv4 for choice; empty when it has none.
std::string LookUp(const std::string& host, int flags)
{
    for (const int family : {AF_INET, AF_INET6}) {
        addrinfo hints{};
        hints.ai_flags = flags;
        hints.ai_family = family;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
            continue;
        // Zeroed, so that a failed getnameinfo yields an empty address.
        char address[NI_MAXHOST] = {};
        getnameinfo(found->ai_addr, found->ai_addrlen, address, sizeof address, nullptr, 0, NI_NUMERICHOST);
        freeaddrinfo(found);
        return address;
    }
    return {};
}

/// The library would look the name up on the calling thread. Nobody waits for this one, as a lookup cannot be canceled.
std::future<std::string> LookUpInBackground(const std::string& host)
{
    // The future of a plain promise does not block when destroyed, unlike that of std::async, so a
    // WebSocket can go away during a lookup. The thread owns the promise and a copy of the host,
    // and touches nothing else.
    std::promise<std::string> promise;
    auto address = promise.get_future();
    if (std::string numeric = LookUp(host, AI_NUMERICHOST); !numeric.empty())
        promise.set_value(std::move(numeric));
    else
        std::thread([host, promise = std::move(promise)]() mutable { promise.set_value(LookUp(host, 0)); }).detach();
    return address;
}

}  // namespace

WebSocket::WebSocket(Url url, const std::string& trustedCertificates)
    : _url(std::move(url))
    , _address(LookUpInBackground(_url.Host))
    , _context(std::bind_front(&WebSocket::Handle, this), _url.Secure, trustedCertificates)
{
}

WebSocket::~WebSocket()
{
    if (_link)
        _link->Client.Closed = true;
}

std::vector<std::string> WebSocket::Poll()
{
    // get() leaves the future invalid, so Connect runs only once.
    if (_address.valid() && _address.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Connect(_address.get());
    _context.Service();
    return std::exchange(_inbox, {});
}

void WebSocket::Send(std::string_view message)
{
    if (!_connection)
        return;
    _pipe.Queue(_connection, message);
    ++_link->Client.Sent;
}

int WebSocket::Socket() const
{
    return _connection ? lws_get_socket_fd(_connection) : -1;
}

void WebSocket::Connect(const std::string& address)
{
    // The Host header names the port only when it is not the scheme's own: wss on 443 sends the
    // bare host, on 8443 the host with ":8443".
    const bool usualPort = _url.Port == (_url.Secure ? 443 : 80);
    const std::string host = usualPort ? _url.Host : _url.Host + ":" + std::to_string(_url.Port);

    lws_client_connect_info info{};
    info.context = _context.Context();
    info.vhost = _context.Host();
    info.address = address.c_str();
    info.port = _url.Port;
    info.path = _url.Path.c_str();
    info.host = host.c_str();
    info.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT | (_url.Secure ? LCCSCF_USE_SSL : 0);
    // An empty address means that the lookup failed.
    if (address.empty() || !lws_client_connect_via_info(&info))
        _closed = true;
}

int WebSocket::Handle(lws* connection, int reason, std::string_view data)
{
    switch (reason) {
    case LWS_CALLBACK_CLIENT_ESTABLISHED:
        // Set first, because Socket() below reads it.
        _connection = connection;
        _link = LoopbackLink::Between(LocalPort(Socket()), _url.Port);
        _link->Client.Joined = true;
        return 0;
    case LWS_CALLBACK_CLIENT_RECEIVE:
        return Receive(data);
    case LWS_CALLBACK_CLIENT_WRITEABLE:
        return _pipe.WriteNext(connection) ? 0 : -1;
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
    case LWS_CALLBACK_CLIENT_CLOSED:
    case LWS_CALLBACK_CLOSED_CLIENT_HTTP:
        _connection = nullptr;
        _closed = true;
        return 0;
    default:
        return 0;
    }
}

int WebSocket::Receive(std::string_view fragment)
{
    if (!_connection)
        return 0;
    const MessagePipe::Progress progress = _pipe.Read(_connection, fragment);
    if (progress == MessagePipe::Progress::Complete) {
        _inbox.push_back(_pipe.TakeMessage());
        ++_link->Client.Received;
    }
    if (progress != MessagePipe::Progress::TooLarge)
        return 0;
    // Cleared at once, so that Send and further fragments do nothing before the library reports
    // the close that -1 asks for.
    _connection = nullptr;
    _closed = true;
    return -1;
}

}  // namespace platform
