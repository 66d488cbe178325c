#include "platform/net/web_context.h"

#include "base/error.h"

#include <csignal>
#include <libwebsockets.h>
#include <openssl/ssl.h>
#include <utility>

namespace platform {

namespace {

constexpr unsigned MaxSockets = 256;
constexpr unsigned MaxHeaderBytes = 32 << 10;
constexpr size_t BufferBytes = 64 << 10;

bool CarriesBytes(lws_callback_reasons reason)
{
    return reason == LWS_CALLBACK_RECEIVE || reason == LWS_CALLBACK_CLIENT_RECEIVE || reason == LWS_CALLBACK_HTTP
        || reason == LWS_CALLBACK_HTTP_BODY;
}

int Dispatch(lws* connection, lws_callback_reasons reason, void*, void* bytes, size_t size)
{
    lws_context* context = connection ? lws_get_context(connection) : nullptr;
    const auto* handler = context ? static_cast<WebContext::Handler*>(lws_context_user(context)) : nullptr;
    if (!handler || !*handler)
        return 0;
    const bool hasData = bytes && CarriesBytes(reason);
    return (*handler)(connection, reason, hasData ? std::string_view(static_cast<char*>(bytes), size) : "");
}

const lws_protocols Protocols[] = {{"default", Dispatch, 0, BufferBytes, 0, nullptr, 0}, {}};

/// Turns off the library's own pings, which run on real time. The protocol above has its own.
const lws_retry_bo_t NeverIdle{};

/// Trusts the certificates in a file, or the system's. The library could make this itself, but then never frees it.
std::shared_ptr<SSL_CTX> NewTlsContext(const std::string& trustedCertificates)
{
    const std::shared_ptr<SSL_CTX> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    if (!tls)
        throw base::Error("The TLS library could not be started");
    SSL_CTX_set_verify(tls.get(), SSL_VERIFY_PEER, nullptr);
    if (trustedCertificates.empty())
        SSL_CTX_set_default_verify_paths(tls.get());
    else
        SSL_CTX_load_verify_file(tls.get(), trustedCertificates.c_str());
    return tls;
}

}  // namespace

WebContext::WebContext(Handler handler, bool tls, const std::string& trustedCertificates)
    : _tls(tls ? NewTlsContext(trustedCertificates) : nullptr)
{
    lws_set_log_level(0, nullptr);
    // Writing to a connection that the peer has closed must fail, not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN_SERVER;
    info.protocols = Protocols;
    info.user = &_handler;
    info.gid = info.uid = -1;
    info.fd_limit_per_thread = MaxSockets;
    info.max_http_header_data2 = MaxHeaderBytes;
    info.pt_serv_buf_size = BufferBytes;
    info.retry_and_idle_policy = &NeverIdle;
    info.http_proxy_address = "";
    info.alpn = "http/1.1";
    info.options = LWS_SERVER_OPTION_EXPLICIT_VHOSTS | (tls ? LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT : 0);
    info.provided_client_ssl_ctx = _tls.get();

    _context = lws_create_context(&info);
    _host = _context ? lws_create_vhost(_context, &info) : nullptr;
    if (!_host) {
        lws_context_destroy(_context);
        throw base::Error("The WebSocket library could not be started");
    }
    _handler = std::move(handler);
}

WebContext::~WebContext()
{
    _handler = nullptr;
    lws_context_destroy(_context);
}

void WebContext::Service()
{
    lws_service(_context, -1);
}

void MessagePipe::Queue(lws* connection, std::string_view message)
{
    // The library writes the frame's header into the bytes before the message.
    _outbox.emplace_back(LWS_PRE, '\0').append(message);
    lws_callback_on_writable(connection);
}

bool MessagePipe::WriteNext(lws* connection)
{
    if (_outbox.empty())
        return true;
    std::string& frame = _outbox.front();
    auto* message = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
    const int written = lws_write(connection, message, frame.size() - LWS_PRE, LWS_WRITE_TEXT);
    _outbox.pop_front();
    if (!_outbox.empty())
        lws_callback_on_writable(connection);
    return written >= 0;
}

MessagePipe::Progress MessagePipe::Read(lws* connection, std::string_view fragment)
{
    if (_incoming.size() + fragment.size() > MaxMessageBytes)
        return Progress::TooLarge;
    _incoming.append(fragment);
    return lws_is_final_fragment(connection) ? Progress::Complete : Progress::Partial;
}

std::string MessagePipe::TakeMessage()
{
    return std::exchange(_incoming, {});
}

}  // namespace platform
