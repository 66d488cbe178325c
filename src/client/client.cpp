/*
 * Makes requests, tracks them by id until they finish or are canceled, and judges from their
 * attempts whether the server is there. A request's attempts report back through the three
 * `OnAttempt` methods, which record an outcome for the path and then lead to `MarkAnswered` or
 * `MarkUnanswered`. Those two flip `_serverAway`, and only a change of it raises an event. Pushes
 * take another way: the socket manager hands them to `Subscribe`'s handler, which decodes them and
 * drops repeats.
 */
#include "client/client.h"

#include "base/keep.h"
#include "base/log.h"
#include "base/numbers.h"
#include "client/easy_timer.h"
#include "client/requests/response_deserializer.h"
#include "client/requests/socket_manager.h"
#include "core/main_thread_manager.h"
#include "engine/scene/frame.h"
#include "engine/scene/random.h"
#include "platform/storage/settings.h"

namespace QEL::Client {
namespace {

List<Ref<Client>> allClients;

/// A client that was made for one download belongs to nobody but its request, which must not outlive the game.
const engine::ShutdownStep CloseAllClients{[] {
    // The list is emptied before the loop, and the locked pointer keeps each client alive through
    // both calls.
    for (const Ref<Client>& entry : std::exchange(allClients, {})) {
        if (const Ptr<Client> client = entry.Lock()) {
            client->CancelPendingRequests();
            client->Close();
        }
    }
}};

}  // namespace

Client::Client(std::string uri)
    : URI(std::move(uri))
{
    // The list holds weak references, so entries of clients that have gone are swept out here.
    allClients.RemoveAll([](const Ref<Client>& client) { return !client; });
    allClients.Add(this);
}

platform::SocketIoOptions Client::SocketOptions()
{
    return {
        .ServerVersion = platform::Settings::Get("server.socket_io").IntOr(2),
        .ReconnectionAttempts = MAX_RECONNECT_ATTEMPTS + 1,
        .ConnectTimeoutSeconds = DEFAULT_TIMEOUT_MS / 1000.0,
    };
}

Ptr<Client> Client::Connect(platform::SocketIoOptions options)
{
    if (!_socketManager)
        _socketManager = New<QEL::Client::SocketManager>();
    _socketManager->Open(URI + "/socket.io/", std::move(options));
    return this;
}

void Client::Disconnect()
{
    CancelPendingRequests();
    if (const auto socket = Socket())
        socket->Disconnect();
}

void Client::Close()
{
    // The field is null before the manager closes, so whatever that sets off already finds no
    // socket.
    if (const auto manager = std::exchange(_socketManager, nullptr))
        manager->Close();
}

void Client::End()
{
    _ended = true;
    CancelPendingRequests();
}

std::shared_ptr<platform::SocketIoClient> Client::Socket() const
{
    return _socketManager ? _socketManager->Socket() : nullptr;
}

Ptr<RequestBuilder> Client::At(std::string path)
{
    return At(std::move(path), {});
}

Ptr<RequestBuilder> Client::At(std::string path, std::string requestId)
{
    Ptr<RequestBuilder> request = New<RequestBuilder>(this, std::move(path), std::move(requestId));
    _activeRequests.TryAdd(request->RequestId(), request);
    return request;
}

void Client::RetryRequestsOlderThan(double moment)
{
    // The loop runs over a copy, because a request that goes again may change the active ones.
    for (const auto& [id, request] : OrderedMap(_activeRequests))
        request->RetryIfOlderThan(moment);
}

void Client::OnAttemptUnanswered(const std::string& path, double startedAt)
{
    _outcomes[path] = {.StartedAt = startedAt, .Served = false};
    MarkUnanswered(startedAt);
}

void Client::OnAttemptAnswered(const std::string& path, double startedAt)
{
    _outcomes[path] = {.StartedAt = startedAt, .Served = true};
    MarkAnswered(startedAt);
}

void Client::OnAttemptFailed(const std::string& path, double startedAt)
{
    // Say /a was answered at start 10 and /b fails at start 12: the latest outcome elsewhere is
    // served, so the failure counts as an answer. If /a then fails at start 14, the latest
    // elsewhere is /b's failure, and the server counts as away.
    const Outcome* latestElsewhere = nullptr;
    for (const auto& [other, outcome] : _outcomes) {
        if (other != path && (!latestElsewhere || outcome.StartedAt > latestElsewhere->StartedAt))
            latestElsewhere = &outcome;
    }
    const bool servesOthers = latestElsewhere && latestElsewhere->Served;
    _outcomes[path] = {.StartedAt = startedAt, .Served = false};
    if (servesOthers)
        MarkAnswered(startedAt);
    else
        MarkUnanswered(startedAt);
}

void Client::MarkUnanswered(double startedAt)
{
    // Attempts can end out of order: once one that set out at 10 is answered, the time-out of one
    // from 5 says nothing new about the server.
    if (startedAt < _latestAnsweredStart)
        return;
    if (!std::exchange(_serverAway, true))
        ServerLeft();
}

void Client::MarkAnswered(double startedAt)
{
    _latestAnsweredStart = std::max(_latestAnsweredStart, startedAt);
    if (!std::exchange(_serverAway, false))
        return;
    base::LogInfo("The server answers again");
    RetryRequestsOlderThan(startedAt);
    // The event waits for the main-thread queue, and the session may end in between, so `_ended`
    // is read only when it runs.
    MainThreadManager::QueueEvent(Keep(this, [this] {
        if (!_ended)
            ServerReturned();
    }));
}

int Client::GetActiveRequestCount() const
{
    int count = 0;
    for (const auto& [id, request] : _activeRequests)
        count += !request->IsBackground();
    return count;
}

int Client::GetRequestsOnTheLineCount() const
{
    int count = 0;
    for (const auto& [id, request] : _activeRequests)
        count += !request->IsBackground() && request->IsWaitingOnTheLine();
    return count;
}

bool Client::IsRequestActive(std::string_view path) const
{
    for (const auto& [id, request] : _activeRequests) {
        if (request->Path() == path)
            return true;
    }
    return false;
}

void Client::CancelPendingRequests()
{
    // The map is emptied first, so a request that reports itself done while it is canceled does
    // not disturb the loop.
    for (const auto& [id, request] : std::exchange(_activeRequests, {}))
        request->Cancel();
}

void Client::RequestDone(const Ptr<RequestBuilder>& request)
{
    // Two requests can draw the same id, and then only the first is among the active ones.
    if (_activeRequests.Get(request->RequestId()) == request)
        _activeRequests.Remove(request->RequestId());
}

void Client::Listen(platform::SocketSignal signal, const Delegate<>& listener)
{
    if (_socketManager)
        _socketManager->Signal(signal).Add(listener);
}

void Client::Subscribe(std::string_view event, const base::TypeInfo& messageType, PushCompletion callback)
{
    if (!_socketManager)
        return;
    _socketManager->Push(event).Add(this, [this, &messageType, callback](const base::Json& arguments) {
        const DecodedResponse response = ResponseDeserializer::DeserializeSocketResponse(arguments, messageType);
        const auto push = response.Envelope.As<BaseMessageReceived>();
        // An error goes straight to the callback, so a push that could not be decoded is neither
        // looked up as a repeat nor acknowledged.
        if (response.Error || Accept(*push))
            callback(response.Error, push);
    });
}

void Client::Off(std::string_view event)
{
    if (_socketManager)
        _socketManager->Push(event).Clear();
}

bool Client::Accept(const BaseMessageReceived& push)
{
    // A push without an id cannot be recognised as a repeat and passes each time. A repeat leaves
    // here, before the acknowledgement.
    if (!push.MessageId.empty() && !_receivedMessages.insert(push.MessageId).second)
        return false;
    if (push.MustAck)
        At("/user/ack")->Body({{"_msg_id_", push.MessageId}})->Background()->Post();
    return true;
}

double Client::LongestWaitSeconds()
{
    // As a request grows its time-out before each attempt, and pauses longer after each failure.
    int timeoutMs = DEFAULT_TIMEOUT_MS;
    double seconds = 0;
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        // Each time-out builds on the last: 30 s, then 48 s (30 + 0.6 × 30), then about 105.6 s
        // (48 + 1.2 × 48). With pauses of one and two default delays, that makes some 183.6 s plus
        // three delays.
        timeoutMs = base::ToInt(timeoutMs + attempt * TIMEOUT_ATTEMPT_FACTOR * timeoutMs);
        seconds += timeoutMs / 1000.0 + (attempt > 0 ? DEFAULT_DELAY_RETRY_SECONDS * attempt : 0);
    }
    return seconds;
}

void Client::RandomConnKill()
{
    EasyTimer::SetTimeout([] { MainThreadManager::QueueEvent([] {}); }, engine::Random::Range(60, 120) * 1000);
}

}  // namespace QEL::Client
