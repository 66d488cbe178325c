#pragma once

#include "client/requests/client_middleware.h"
#include "client/requests/message_received.h"
#include "client/requests/request_builder.h"
#include "platform/net/socket_io_client.h"

#include <map>
#include <unordered_set>

namespace QEL::Client {

class SocketManager;

/// One connection to a server: makes its requests, and hears its pushes. Without `Connect` it only speaks HTTPS, and
/// without a base URL the paths of its requests are whole URLs.
class Client : public base::Object {
public:
    static constexpr int DEFAULT_TIMEOUT_MS = 30000;
    static constexpr int DEFAULT_DELAY_RETRY_SECONDS = ResponseError::DEFAULT_DELAY_RETRY_SECONDS;
    static constexpr int MAX_ATTEMPTS = 3;
    static constexpr int MAX_RECONNECT_ATTEMPTS = 3;
    static constexpr float TIMEOUT_ATTEMPT_FACTOR = 0.6f;
    /// The seconds that a request may take before the player is shown that it is slow.
    static constexpr float SLOW_CONNECTION_THRESHOLD = 3;

    explicit Client(std::string uri = {});

    /// How long a request with the default attempts and time-outs may wait in all before it gives up: each attempt's
    /// time-out, and the pauses between them. Some 200 seconds.
    static double LongestWaitSeconds();

    /// How the game's socket connects; the server's socket.io comes from the setting "server.socket_io".
    static platform::SocketIoOptions SocketOptions();
    /// Opens the socket. The listeners and subscriptions of an earlier one carry over to it.
    Ptr<Client> Connect(platform::SocketIoOptions options = SocketOptions());
    /// Cancels the pending requests and disconnects the socket.
    void Disconnect();
    /// Drops the socket without telling its listeners.
    void Close();
    /// The session of this connection is over: the pending requests are canceled, a request made from now on is
    /// dropped before it is sent, and neither calls back. Nor does the answer that ended it, unless its request
    /// `ReportsSessionEnd`. The next login makes a new client.
    void End();
    bool HasEnded() const { return _ended; }

    Ptr<RequestBuilder> At(std::string path);
    /// A request that goes again under the id of an earlier one, so that the server can tell that it has had it.
    Ptr<RequestBuilder> At(std::string path, std::string requestId);
    /// How many requests the player is waiting for.
    int GetActiveRequestCount() const;
    /// Of those, how many wait on the line (`RequestBuilder::IsWaitingOnTheLine`): the ones that say that it is slow.
    int GetRequestsOnTheLineCount() const;
    /// Whether a request to the path is on its way or waits to go again.
    bool IsRequestActive(std::string_view path) const;
    void CancelPendingRequests();
    /// The server has answered after it had left requests unanswered: those whose attempt set out before `moment`
    /// go again now, as do the retries that wait.
    void RetryRequestsOlderThan(double moment);
    void RequestDone(const Ptr<RequestBuilder>& request);

    /// An attempt of a request to `path`, which set out at `startedAt`, has ended without the server's answer: it timed
    /// out or lost its connection. From then on the server counts as away, unless it has answered an attempt that set
    /// out later: then only this request's path or connection failed.
    void OnAttemptUnanswered(const std::string& path, double startedAt);
    /// The server has answered an attempt that set out at `startedAt`. If it was away, what set out before that
    /// attempt, on connections that it may never answer, goes again at once, and `ServerReturned` is told.
    void OnAttemptAnswered(const std::string& path, double startedAt);
    /// The server has failed an attempt (a status of 500 or more). While it answers another path, that is the trouble
    /// of this path alone, and the server is there: the failure counts as an answer. Once the path that it answered
    /// last fails as well, nothing is served, and the failure counts as no answer.
    void OnAttemptFailed(const std::string& path, double startedAt);
    /// Whether the last attempt to end went unanswered.
    bool IsServerAway() const { return _serverAway; }
    /// The server has left an attempt unanswered, after it had answered the one before.
    Event<> ServerLeft;
    /// The server answers again after it was away. The requests that it left unanswered have gone again.
    Event<> ServerReturned;

    /// Subscribes to a push, whose payload is read as a T. A push that comes twice is passed on once.
    /// These, and the listeners below, do nothing while there is no socket.
    template<class T>
    void On(std::string_view event, Completion<T> callback)
    {
        using Message = MessageReceived<T>;
        Subscribe(event, base::TypeOf<Message>(), [callback](Ptr<ResponseError> error, Ptr<BaseMessageReceived> push) {
            callback(error, error ? T() : push.As<Message>()->payload);
        });
    }
    void Off(std::string_view event);

    void OnConnect(const Delegate<>& listener) { Listen(platform::SocketSignal::Connect, listener); }
    void OnDisconnect(const Delegate<>& listener) { Listen(platform::SocketSignal::Disconnect, listener); }
    void OnError(const Delegate<>& listener) { Listen(platform::SocketSignal::Error, listener); }
    void OnReconnecting(const Delegate<>& listener) { Listen(platform::SocketSignal::Reconnecting, listener); }
    void OnReconnect(const Delegate<>& listener) { Listen(platform::SocketSignal::Reconnect, listener); }
    void OnReconnectFailed(const Delegate<>& listener) { Listen(platform::SocketSignal::ReconnectFailed, listener); }

    /// Wakes the main-thread queue after a minute or two, and has no other effect.
    static void RandomConnKill();

    /// Both are null before `Connect` and after `Close`.
    std::shared_ptr<platform::SocketIoClient> Socket() const;
    Ptr<QEL::Client::SocketManager> SocketManager() const { return _socketManager; }
    ClientMiddleware& Middleware() { return _middleware; }

    const std::string URI;

private:
    using PushCompletion = Completion<Ptr<BaseMessageReceived>>;

    void Listen(platform::SocketSignal signal, const Delegate<>& listener);
    void Subscribe(std::string_view event, const base::TypeInfo& messageType, PushCompletion callback);
    /// False for a push that came before. Acknowledges a new one that asks for it.
    bool Accept(const BaseMessageReceived& push);

    Ptr<QEL::Client::SocketManager> _socketManager;
    ClientMiddleware _middleware;
    OrderedMap<std::string, Ptr<RequestBuilder>> _activeRequests;
    std::unordered_set<std::string> _receivedMessages;
    bool _ended = false;
    bool _serverAway = false;
    /// When the latest attempt that the server answered set out, on `base::Clock::Seconds`.
    double _latestAnsweredStart = -1;
    struct Outcome {
        double StartedAt = 0;
        bool Served = false;
    };
    /// Of each path, how its latest attempt to end did: answered without the server's failure, or not.
    std::map<std::string, Outcome> _outcomes;

    void MarkUnanswered(double startedAt);
    void MarkAnswered(double startedAt);
};

}  // namespace QEL::Client
