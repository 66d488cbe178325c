#pragma once

#include "platform/net/socket_io_server.h"
#include "sandbox/back_end.h"
#include "sandbox/chat_rooms.h"
#include "sandbox/faults.h"

#include <filesystem>
#include <map>
#include <set>

namespace sandbox {

/// Where a sandbox listens and keeps its things.
struct ServerOptions {
    /// Holds the accounts. Without one they last only as long as the server.
    std::filesystem::path DataFolder{};
    /// 0 picks a free one. Without a port the server takes the one it last had with the same folder, unless that is
    /// busy.
    std::optional<int> Port{};
    /// The program's own content unless given.
    std::filesystem::path ContentFolder{};
};

/// The local back end on its wires: HTTP and socket.io on loopback. It is served by `platform::Network`, so inside
/// the game it needs nothing but to exist. Besides the API it serves the configuration document, the game-data and
/// language documents, and the `HostedFiles`.
class Server {
public:
    /// Throws when the given port is busy or the content cannot be read.
    explicit Server(const ServerOptions& options = {});
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    int Port() const { return _web->Port(); }
    /// "http://127.0.0.1:port".
    const std::string& BaseUrl() const { return _backEnd.BaseUrl(); }
    std::string ConfigurationUrl() const;

    // The rest is for tests.

    GameData& Data() { return _backEnd.Data(); }
    Faults& Plan() { return _faults; }
    double Now() const { return _backEnd.Now(); }
    /// Moves the server's clock, in seconds since 1970, and leaves the clients' alone.
    void SetNow(double seconds) { _backEnd.SetNow(seconds); }
    /// Acts for an account as a handler would: to set a player up, to look at one, or to push.
    void Run(const std::string& accountId, const std::function<void(Call&)>& work);
    /// Serves a request that came over no wire, and returns its envelope.
    Json Serve(const Request& request);
    /// Breaks all socket connections. While `accept` is false, clients cannot open new ones and fall back to HTTP.
    void DropSockets(bool accept = true);

    /// Hears every request as it arrives, downloads included.
    std::function<void(const Request&)> OnRequest;

private:
    /// A request that waits for its answer.
    struct Exchange {
        Request Asked;
        platform::ConnectionId Connection = 0;
        /// Set for a request over the socket.
        std::optional<platform::SocketIoServer::Event> Event{};
    };

    void OnHttpRequest(platform::ConnectionId connection, const platform::HttpRequest& http);
    void OnSocketEvent(const platform::SocketIoServer::Event& event);
    void OnSocketClosed(platform::ConnectionId connection);

    void Receive(const Exchange& exchange);
    void Misbehave(const Exchange& exchange, const Fault& fault);
    void Complete(const Exchange& exchange);
    void Answer(const Exchange& exchange, Json envelope);
    std::optional<platform::HttpResponse> Download(const std::string& path);

    void Bind(platform::ConnectionId connection, const std::string& accountId);
    void Deliver(const std::vector<Push>& pushes);

    std::filesystem::path _content;
    BackEnd _backEnd;
    std::shared_ptr<platform::WebServer> _web;
    platform::SocketIoServer _sockets;
    ChatRooms _chatRooms{_sockets, _backEnd};
    std::map<platform::ConnectionId, std::string> _accountBySocket;
    Faults _faults;
    std::vector<uint64_t> _stallAlarms;
};

}  // namespace sandbox
