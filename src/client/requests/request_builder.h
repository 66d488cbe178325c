#pragma once

#include "base/json_binding.h"
#include "client/requests/response_wrapper.h"
#include "platform/timer.h"

namespace platform {
class HttpTransfer;
enum class HttpOutcome;
}  // namespace platform

namespace QEL::Client {

class Client;
struct DecodedResponse;

template<class T>
concept EnvelopePtr = base::IsA<T, Ptr> && std::is_base_of_v<BaseResponseWrapper, typename T::Element>;

/// One request, from `Client::At` to its callback. It travels over the socket when that is open and otherwise over
/// HTTPS, and is tried again after an error that allows it.
///
///     client->At("/inventory/sell")->Body({{"item_id", id}, {"qty", 2}})->Post(done);
///
/// The completion's type says what is wanted of the answer: `Completion<>` nothing, `Completion<Ptr<Envelope>>` the
/// whole envelope, and any other `Completion<T>` the envelope's "result", read as a T.
class RequestBuilder : public base::Object {
public:
    using ProgressHandler = std::function<void(int64_t downloaded, int64_t length)>;
    /// Lets a request leave, by calling `go` with no error, or ends it unsent with the error given.
    using Gate = std::function<void(Completion<> go)>;

    static constexpr std::string_view GET = "GET";
    static constexpr std::string_view POST = "POST";
    static constexpr std::string_view PUT = "PUT";
    static constexpr std::string_view DELETE = "DELETE";

    /// Without an id it draws a new one.
    RequestBuilder(Ptr<Client> client, std::string path, std::string id = {});

    Ptr<RequestBuilder> Header(std::string_view name, std::string_view value);
    /// A described record, a list or `Json`, as it is at this moment.
    template<class T>
    Ptr<RequestBuilder> Body(const T& body)
    {
        _body = base::ToJson(body);
        return this;
    }
    /// Null members are left out.
    Ptr<RequestBuilder> Body(std::initializer_list<std::pair<std::string_view, base::Json>> members);
    /// The player does not wait for it: its errors are silent, and it never brings up the slow-connection indicator.
    Ptr<RequestBuilder> Background();
    /// The player did not ask for it, as for the heartbeat. It shows the slow-connection indicator like any other, but
    /// an end without the server's answer (a time-out, a lost connection, a failing server) shows nothing and leaves
    /// the session, and whatever battle is being fought, as they are. The server's other words are heard as ever.
    Ptr<RequestBuilder> Unasked();
    /// Its callback runs even when its own answer ends the session, which otherwise calls nobody back.
    Ptr<RequestBuilder> ReportsSessionEnd();
    /// What the player is told when the request ends without the server's verdict on it (it timed out, lost its
    /// connection, or the server failed), for a request whose effect is kept and will still come about. Unless
    /// `fatal`, an attempt that got no answer at all (a time-out, a lost connection) leaves the session as it is; a
    /// failing server's own word on whether the session is over stands. A request whose effect is also kept when the
    /// server turns it away with some lower status tells that status on as `firstKeptStatus`.
    Ptr<RequestBuilder> UnansweredMessage(
        std::string message, bool fatal = true, int firstKeptStatus = ClientErrorCodes::SERVER_ERROR);
    /// With `UnansweredMessage`: a failing server (5xx) ends the request and leaves the session as it is, whatever
    /// it says of the session. What the request carries is kept on the device and goes again; the player stays where
    /// they are and hears that it is kept.
    Ptr<RequestBuilder> OutlivesServerFailure();
    Ptr<RequestBuilder> ForceHTTP();
    Ptr<RequestBuilder> ForceSocket();
    /// For a download: the envelope only holds the `httpResponse`, whatever its status below 500.
    Ptr<RequestBuilder> RawResponse();
    Ptr<RequestBuilder> MaxAttempts(int attempts);
    /// Of the first attempt: how long it waits for the answer over HTTPS, or for the acknowledgement over the socket.
    Ptr<RequestBuilder> Timeout(int seconds);
    /// The request ends as unanswered once `seconds` have passed since its first attempt set out with the server away,
    /// rather than when its last attempt times out, minutes later: what the player waits on, such as the next battle,
    /// is told within that time. While the server answers, it waits as long again.
    Ptr<RequestBuilder> Patience(double seconds);
    Ptr<RequestBuilder> AnalyticsTarget(std::string label);
    Ptr<RequestBuilder> DownloadProgresss(ProgressHandler handler);
    /// The first attempt waits until the gate lets it go. An error that the gate gives ends the request as if its
    /// last attempt had ended with it.
    Ptr<RequestBuilder> WaitFor(Gate gate);

    /// The completion may be empty.
    template<class T>
    void Get(Completion<T> done)
    {
        Send(GET, std::move(done));
    }
    void Get(Completion<> done = {}) { Send(GET, std::move(done)); }

    template<class T>
    void Post(Completion<T> done)
    {
        Send(POST, std::move(done));
    }
    void Post(Completion<> done = {}) { Send(POST, std::move(done)); }

    template<class T>
    void Send(std::string_view method, Completion<T> done);
    void Send(std::string_view method, Completion<> done);

    /// Nothing more is sent, and nobody is called back.
    void Cancel();
    /// The server has answered a request that set out later: an attempt that began before `moment`, on a connection
    /// that the server may never answer, is made again at once, and a retry that waits goes now.
    void RetryIfOlderThan(double moment);
    bool IsWaitingForRetry() const { return _retryTimer.IsPending(); }
    /// Whether it waits on the line: an attempt is under way, or goes again after one that got no answer at all. One
    /// that the server answered with an error, and that waits to go again, does not.
    bool IsWaitingOnTheLine() const { return !(_answered && IsWaitingForRetry()); }
    bool IsCanceled() const { return _canceled; }
    /// The session that it belongs to has ended: whatever comes of it, nobody hears.
    bool HasSessionEnded() const;

    const std::string& RequestId() const { return _id; }
    const std::string& Path() const { return _path; }
    const base::Json& BodyJson() const { return _body; }
    bool IsBackground() const { return _background; }
    const std::string& Method() const { return _method; }
    const std::string& Host() const;
    /// How many attempts were made so far.
    int Attempt() const { return _attempt; }
    /// When the latest attempt set out, on `base::Clock::Seconds`.
    double LatestAttemptStartedAt() const { return _latestAttemptStartedAt; }

private:
    using EnvelopeCompletion = Completion<Ptr<BaseResponseWrapper>>;

    void Start(std::string_view method, const base::TypeInfo& envelopeType, EnvelopeCompletion callback);
    void OnGateAnswered(const Ptr<ResponseError>& error);
    void StartAttempt();
    void Transmit();
    void SendHTTP();
    void SendSocketMessage();
    std::string Url() const;
    DecodedResponse ReadHTTPResponse(platform::HttpOutcome outcome, platform::HttpResponse response) const;

    void OnAttemptEnded(const DecodedResponse& response);
    /// Tells the client whether the server answered the attempt that set out at `startedAt`.
    void TellClient(const DecodedResponse& response, double startedAt);
    void Deliver(const Ptr<ResponseError>& error, const Ptr<BaseResponseWrapper>& envelope);
    void DropAfterSessionEnd();
    /// Leaves the active requests, and lets go of all that holds this request or its caller.
    void Retire();
    void WaitPatiently();
    void LosePatience();
    void QueueUnlessCanceled(std::function<void()> step);

    std::string _id;
    Ptr<Client> _client;
    std::string _path;
    std::string _method{GET};
    platform::HttpHeaders _headers;
    base::Json _body;
    bool _background = false;
    bool _reportsSessionEnd = false;
    bool _unasked = false;
    std::string _unansweredMessage;
    bool _unansweredIsFatal = true;
    bool _outlivesServerFailure = false;
    int _firstKeptStatus = ClientErrorCodes::SERVER_ERROR;
    std::string _rawBody;
    int _attempt = 0;
    /// Tells the current attempt's answer from that of an attempt that was given up.
    int _attemptSerial = 0;
    /// When the current attempt set out, on `base::Clock::Seconds`, while one is under way.
    std::optional<double> _attemptStartedAt;
    double _latestAttemptStartedAt = 0;
    /// Whether the server answered the latest attempt that ended, with an error or not.
    bool _answered = false;
    int _maxAttempts;
    int _timeoutMs;
    /// The time-out before the current attempt grew it.
    int _attemptTimeoutMs = 0;
    /// Attempts that were left unanswered when the server answered others, and were made again uncounted.
    int _attemptsGivenUp = 0;
    bool _canceled = false;
    bool _forceHttp = false;
    bool _forceSocket = false;
    bool _rawResponse = false;
    bool _done = false;
    ProgressHandler _downloadProgressDelegate;
    Gate _gate;
    std::string _analyticsTarget = "placeholder";

    const base::TypeInfo* _envelopeType = nullptr;
    EnvelopeCompletion _callback;
    std::shared_ptr<platform::HttpTransfer> _transfer;
    platform::Timer _retryTimer;
    /// Ends an attempt over the socket that the server does not acknowledge.
    platform::Timer _ackTimer;
    double _patienceSeconds = 0;
    platform::Timer _patienceTimer;
};

template<class T>
void RequestBuilder::Send(std::string_view method, Completion<T> done)
{
    if constexpr (EnvelopePtr<T>) {
        using Envelope = T::Element;
        Start(method, base::TypeOf<Envelope>(), [done](Ptr<ResponseError> error, Ptr<BaseResponseWrapper> envelope) {
            if (done)
                done(error, envelope.As<Envelope>());
        });
    } else {
        using Envelope = ZANTHResponseWrapper<T>;
        Start(method, base::TypeOf<Envelope>(), [done](Ptr<ResponseError> error, Ptr<BaseResponseWrapper> envelope) {
            if (done)
                done(error, error ? T() : envelope.As<Envelope>()->result);
        });
    }
}

}  // namespace QEL::Client
