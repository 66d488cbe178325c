/*
 * Connects the back end to HTTP and sockets. Both kinds of request become an Exchange, which
 * Receive shows to the observer and then hands to a planned fault or to Complete. Complete tries
 * the downloads, lets the back end serve the rest, answers, and passes on the pushes that the work
 * produced. Bind records in _accountBySocket which account a socket belongs to; Deliver finds the
 * receivers there, and OnSocketClosed removes the entry.
 */
#include "sandbox/server.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "sandbox/hosted_files.h"
#include "sandbox/odds_page.h"
#include "sandbox/route.h"

#include <algorithm>

namespace sandbox {

namespace fs = std::filesystem;
using platform::ConnectionId;
using platform::HttpResponse;

namespace {

const std::string ConfigurationPath = "/config.json";
/// A query has no form for a body that is a list, so the client sends its JSON under this key.
constexpr std::string_view WholeBodyKey = "_body";

fs::path DatabaseIn(const fs::path& folder)
{
    if (folder.empty())
        return {};
    platform::MakePrivateFolder(folder);
    return folder / "sandbox.db";
}

std::shared_ptr<platform::WebServer> ListenOn(int port)
{
    return platform::WebServer::Listen(port,
        {"qel-token", "qel-guest-token", "qel-req-id", "qel-device-id", "qel-version", "qel-platform", "qel-bundle",
            "accepts"});
}

/// Clients cache documents by URL, so a sandbox stays on its port where it can: a run without one takes the port of
/// the last run with the same folder, given or chosen, unless that is busy.
std::shared_ptr<platform::WebServer> Listen(const ServerOptions& options)
{
    const fs::path portFile = options.DataFolder.empty() ? fs::path() : options.DataFolder / "sandbox.port";
    // A port given in the options wins over the remembered one, and without a data folder there is
    // nothing to remember.
    const auto before = options.Port || portFile.empty() ? std::nullopt
                                                         : base::ParseInt(platform::TryReadFile(portFile).value_or(""));
    auto server = before ? ListenOn(*before) : nullptr;
    if (!server)
        server = ListenOn(options.Port.value_or(0));
    if (!server)
        throw base::Error("The sandbox cannot listen on port " + std::to_string(options.Port.value_or(0)));
    // Asks the server for its port, since with 0 in the options the real number is known only now.
    if (!portFile.empty())
        platform::WriteFile(portFile, std::to_string(server->Port()));
    return server;
}

Json BodyOf(const platform::HttpRequest& http)
{
    // Text that is not valid JSON becomes a null body, and the request still goes on to the back
    // end.
    if (http.Method != "GET")
        return Json::TryParse(http.Body).value_or(nullptr);
    if (const std::string* whole = http.Query.Find(WholeBodyKey))
        return Json::TryParse(*whole).value_or(nullptr);
    Json body;
    for (const auto& [key, value] : http.Query)
        body.Set(key, value);
    return body;
}

HttpResponse JsonResponse(std::string text, int status = 200)
{
    return {status, {{"Content-Type", "application/json"}}, std::move(text)};
}

}  // namespace

Server::Server(const ServerOptions& options)
    : _content(options.ContentFolder.empty() ? platform::Folders::Content() : options.ContentFolder)
    , _backEnd(DatabaseIn(options.DataFolder), _content)
    , _web(Listen(options))
    , _sockets(_web)
{
    // Has to wait until the server listens, as the port may have been chosen only then.
    _backEnd.SetBaseUrl("http://127.0.0.1:" + std::to_string(Port()));
    _web->OnRequest = std::bind_front(&Server::OnHttpRequest, this);
    _sockets.OnEvent = std::bind_front(&Server::OnSocketEvent, this);
    _sockets.OnDisconnect = std::bind_front(&Server::OnSocketClosed, this);
}

Server::~Server()
{
    // The web server is shared and may outlive this object, and pending alarms hold `this` too.
    // Either would otherwise call into a destroyed server.
    _web->OnRequest = nullptr;
    for (const auto alarm : _stallAlarms)
        base::Clock::CancelAlarm(alarm);
}

std::string Server::ConfigurationUrl() const
{
    return BaseUrl() + ConfigurationPath;
}

void Server::Run(const std::string& accountId, const std::function<void(Call&)>& work)
{
    Deliver(_backEnd.Run(accountId, work));
}

Json Server::Serve(const Request& request)
{
    Outcome outcome = _backEnd.Serve(request);
    Deliver(outcome.Pushes);
    return std::move(outcome.Envelope);
}

void Server::DropSockets(bool accept)
{
    // Set before the sockets are dropped, so that a client which reconnects at once already meets
    // the new setting.
    _sockets.Accepting = accept;
    _sockets.DropAll();
}

void Server::OnHttpRequest(ConnectionId connection, const platform::HttpRequest& http)
{
    Request request{.Path = http.Url, .Method = http.Method, .Body = BodyOf(http)};
    for (const auto& [name, value] : http.Headers)
        request.Headers.Set(name, value);
    Receive({std::move(request), connection});
}

void Server::OnSocketEvent(const platform::SocketIoServer::Event& event)
{
    if (_chatRooms.Serve(event))
        return;
    // The first argument is a text that holds JSON with "headers" and "body". If it cannot be
    // parsed, both are null.
    const Json payload = Json::TryParse(event.Arguments[0].TextOr("")).value_or(nullptr);
    Receive({{.Path = event.Name, .Headers = payload["headers"], .Body = payload["body"]}, event.Connection, event});
}

void Server::OnSocketClosed(ConnectionId connection)
{
    _chatRooms.Forget(connection);
    // Taking the entry out first leaves only the account's other sockets to search. With two open,
    // closing one runs nothing and closing the second runs the hooks. A socket that was never
    // bound yields no entry, and nothing happens.
    const auto closed = _accountBySocket.extract(connection);
    if (closed
        && std::ranges::none_of(_accountBySocket, [&](const auto& open) { return open.second == closed.mapped(); }))
        Run(closed.mapped(), [](Call& call) { Hook::RunAll(Moment::Disconnected, call); });
}

void Server::Receive(const Exchange& exchange)
{
    // Comes before the faults, so the observer also sees requests that are then dropped or
    // stalled.
    if (OnRequest)
        OnRequest(exchange.Asked);
    if (const auto fault = _faults.Take(exchange.Asked.Path))
        Misbehave(exchange, *fault);
    else
        Complete(exchange);
}

void Server::Misbehave(const Exchange& exchange, const Fault& fault)
{
    switch (fault.What) {
    case Fault::Kind::Fail:
        return Answer(exchange, _backEnd.ErrorEnvelope(fault.Detail));
    case Fault::Kind::Stall:
        // The exchange is captured by value, because the reference ends with this call. The alarm
        // goes straight to Complete, so a stalled request does not meet a second fault. Its handle
        // is kept for the destructor to cancel.
        return _stallAlarms.push_back(
            base::Clock::SetAlarm(fault.Detail.AsDouble(), [this, exchange] { Complete(exchange); }));
    case Fault::Kind::LoseAnswer:
        // The request takes full effect, pushes included, and only its answer is lost. With Drop,
        // it is not served at all.
        Serve(exchange.Asked);
        return _web->Close(exchange.Connection);
    case Fault::Kind::Drop:
        return _web->Close(exchange.Connection);
    case Fault::Kind::Replace:
        // The detail is sent in place of an answer, without asking the back end. A socket gets it
        // after a null, in the position of a successful envelope.
        if (exchange.Event)
            return _sockets.Acknowledge(*exchange.Event, Json::Array({nullptr, fault.Detail}));
        return _web->Respond(exchange.Connection, JsonResponse(fault.Detail.AsString()));
    }
}

void Server::Complete(const Exchange& exchange)
{
    // Only HTTP requests can ask for files; an event's name is not looked up as one.
    if (auto file = exchange.Event ? std::nullopt : Download(exchange.Asked.Path))
        return _web->Respond(exchange.Connection, std::move(*file));

    Outcome outcome = _backEnd.Serve(exchange.Asked);
    Answer(exchange, std::move(outcome.Envelope));
    // The socket is bound before the pushes are delivered, since Deliver would pass over a socket
    // that is not in the map yet.
    if (exchange.Event && !outcome.Account.empty())
        Bind(exchange.Connection, outcome.Account);
    Deliver(outcome.Pushes);
}

void Server::Answer(const Exchange& exchange, Json envelope)
{
    // A copy, because the envelope itself may be moved away below.
    const Json error = envelope["error"];
    if (!exchange.Event) {
        // Keeps an error within the HTTP error codes: 450 stays, a missing code becomes 400 and
        // 700 becomes 599.
        const int status = error.IsNull() ? 200 : std::clamp(error["statusCode"].IntOr(0), 400, 599);
        return _web->Respond(exchange.Connection, JsonResponse(envelope.Write(), status));
    }
    // A socket's acknowledgement leads with the error: a failure is sent as [error], a success as
    // [null, envelope].
    Json arguments = Json::Array({error});
    if (error.IsNull())
        arguments.Add(std::move(envelope));
    _sockets.Acknowledge(*exchange.Event, std::move(arguments));
}

std::optional<HttpResponse> Server::Download(const std::string& path)
{
    // The first source that knows the path answers. When none does, the empty result sends the
    // request on to the back end.
    if (path == ConfigurationPath)
        return JsonResponse(Json::Object({{"default", BaseUrl()}}).Write());
    if (auto document = Data().Download(path))
        return HttpResponse{200, {{"Content-Type", "application/x-gzip"}}, std::move(*document)};
    if (auto page = OddsPage::Serve(Data(), path))
        return page;
    return HostedFiles::Serve(_content / "server", path);
}

void Server::Bind(ConnectionId connection, const std::string& accountId)
{
    // A socket that has closed meanwhile, perhaps during a stall, must not get an entry, as no
    // later event would remove it. The exchange stores the account while it compares, so repeated
    // requests for the same account stop here, and a change of account goes on.
    if (!_sockets.IsConnected(connection) || std::exchange(_accountBySocket[connection], accountId) == accountId)
        return;
    Deliver(_backEnd.Run(accountId, [&](Call& call) {
        // Pushes that were not acknowledged are sent again, to this socket only, before the hooks
        // can add new ones. They are not removed here.
        for (const auto& [id, push] : call.Documents().Edit("unacknowledged", accountId).Members())
            _sockets.Emit(connection, push["event"].AsString(), Json::Array({nullptr, push["envelope"]}));
        Hook::RunAll(Moment::Connected, call);
    }));
}

void Server::Deliver(const std::vector<Push>& pushes)
{
    for (const Push& push : pushes) {
        // Every socket bound to the account gets the push. With none open, nothing is sent here.
        for (const auto& [connection, account] : _accountBySocket) {
            if (account == push.Account)
                _sockets.Emit(connection, push.Event, Json::Array({nullptr, push.Envelope}));
        }
    }
}

}  // namespace sandbox
