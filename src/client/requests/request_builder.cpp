#include "client/requests/request_builder.h"

#include "base/clock.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "client/client.h"
#include "client/data/localization/localization_manager.h"
#include "client/easy_timer.h"
#include "client/requests/response_deserializer.h"
#include "client/requests/socket_manager.h"
#include "core/main_thread_manager.h"
#include "engine/scene/random.h"
#include "platform/net/http_transfer.h"
#include "platform/net/url.h"

#include <fmt/core.h>

namespace QEL::Client {
namespace {

using base::Json;
using platform::HttpOutcome;

constexpr std::string_view JsonMediaType = "application/json";
/// A query has no form for a body that is a list, so its JSON travels under this key.
constexpr std::string_view WholeBodyKey = "_body";

std::string NewRequestId()
{
    return fmt::format("{}-{}", base::Clock::UtcNow().UnixSeconds(), engine::Random::Range(100, 99999));
}

/// The one argument of a socket request. The server wants it as JSON text, not as an object.
std::string Payload(const platform::HttpHeaders& headers, const Json& body)
{
    Json payload = Json::Object({{"headers", base::ToJson(headers)}});
    if (!body.IsNull())
        payload.Set("body", body);
    return payload.Write();
}

/// Nothing came back: the attempt timed out or lost its connection. A garbled answer came from somewhere, and a
/// canceled attempt says nothing of the server.
bool IsLineDown(const ResponseError& error)
{
    return error.statusCode == 0 && error.retriable && error.message != ResponseError::ParsingError()->message;
}

/// The server did not answer: nothing came back, or the server failed.
bool IsUnanswered(const ResponseError& error)
{
    return error.statusCode >= ClientErrorCodes::SERVER_ERROR || IsLineDown(error);
}

/// A message that the game has no words for would show as it stands, an id or the server's own text: the class of its
/// status speaks in its place.
void TellInKnownWords(ResponseError& error)
{
    const auto texts = LocalizationManager::Instance();
    if (texts && !texts->Knows(error.message))
        error.message = ResponseError::StatusClassMessage(error.statusCode);
}

}  // namespace

RequestBuilder::RequestBuilder(Ptr<Client> client, std::string path, std::string id)
    : _id(id.empty() ? NewRequestId() : std::move(id))
    , _client(std::move(client))
    , _path(std::move(path))
    , _maxAttempts(Client::MAX_ATTEMPTS)
    , _timeoutMs(Client::DEFAULT_TIMEOUT_MS)
{
}

Ptr<RequestBuilder> RequestBuilder::Header(std::string_view name, std::string_view value)
{
    _headers.Set(name, std::string(value));
    return this;
}

Ptr<RequestBuilder> RequestBuilder::Body(std::initializer_list<std::pair<std::string_view, Json>> members)
{
    _body = Json::Object(members);
    _body.EditMembers().RemoveIf([](const std::string&, const Json& value) { return value.IsNull(); });
    return this;
}

Ptr<RequestBuilder> RequestBuilder::Background()
{
    _background = true;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::Unasked()
{
    _unasked = true;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::ReportsSessionEnd()
{
    _reportsSessionEnd = true;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::UnansweredMessage(std::string message, bool fatal, int firstKeptStatus)
{
    _unansweredMessage = std::move(message);
    _unansweredIsFatal = fatal;
    _firstKeptStatus = firstKeptStatus;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::OutlivesServerFailure()
{
    _outlivesServerFailure = true;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::ForceHTTP()
{
    _forceHttp = true;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::ForceSocket()
{
    _forceSocket = true;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::RawResponse()
{
    _rawResponse = true;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::MaxAttempts(int attempts)
{
    _maxAttempts = attempts;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::Timeout(int seconds)
{
    _timeoutMs = seconds * 1000;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::Patience(double seconds)
{
    _patienceSeconds = seconds;
    return this;
}

Ptr<RequestBuilder> RequestBuilder::AnalyticsTarget(std::string label)
{
    _analyticsTarget = std::move(label);
    return this;
}

Ptr<RequestBuilder> RequestBuilder::DownloadProgresss(ProgressHandler handler)
{
    _downloadProgressDelegate = std::move(handler);
    return this;
}

Ptr<RequestBuilder> RequestBuilder::WaitFor(Gate gate)
{
    _gate = std::move(gate);
    return this;
}

const std::string& RequestBuilder::Host() const
{
    return _client->URI;
}

void RequestBuilder::Send(std::string_view method, Completion<> done)
{
    Start(method, base::TypeOf<BaseResponseWrapper>(), [done](Ptr<ResponseError> error, Ptr<BaseResponseWrapper>) {
        if (done)
            done(error);
    });
}

void RequestBuilder::Cancel()
{
    _canceled = true;
    Retire();
}

void RequestBuilder::RetryIfOlderThan(double moment)
{
    const bool isWaitingForRetry = _attempt > 0 && !_attemptStartedAt && _retryTimer.IsPending();
    // A server that holds this one path while it answers the rest would otherwise have it go again for ever.
    const bool isStuck = _attemptStartedAt && *_attemptStartedAt < moment && _attemptsGivenUp < _maxAttempts;
    if (_done || _canceled || !(isWaitingForRetry || isStuck))
        return;
    base::LogInfo("{} {} goes again now that the server answers", _method, _path);
    ++_attemptSerial;
    _retryTimer.Cancel();
    _ackTimer.Cancel();
    _transfer = nullptr;
    // The attempt that was given up does not count, and the next waits as long as it did.
    if (isStuck) {
        --_attempt;
        ++_attemptsGivenUp;
        _timeoutMs = _attemptTimeoutMs;
    }
    _attemptStartedAt.reset();
    QueueUnlessCanceled([this] { StartAttempt(); });
}

void RequestBuilder::Start(std::string_view method, const base::TypeInfo& envelopeType, EnvelopeCompletion callback)
{
    _method = method;
    _envelopeType = &envelopeType;
    _callback = std::move(callback);
    if (const Gate gate = std::exchange(_gate, nullptr))
        return gate(Keep(this, [this](Ptr<ResponseError> error) { OnGateAnswered(error); }));
    StartAttempt();
}

void RequestBuilder::OnGateAnswered(const Ptr<ResponseError>& error)
{
    if (_done || _canceled)
        return;
    if (!error)
        return StartAttempt();
    if (_client->HasEnded())
        return DropAfterSessionEnd();
    _done = true;
    if (_background)
        error->silent = true;
    QueueUnlessCanceled([this, error] { Deliver(error, nullptr); });
}

void RequestBuilder::StartAttempt()
{
    if (_client->HasEnded())
        return DropAfterSessionEnd();
    if (_attempt >= _maxAttempts)
        return OnAttemptEnded({.Error = ResponseError::TimedOut()});

    _attemptTimeoutMs = _timeoutMs;
    _timeoutMs = base::ToInt(_timeoutMs + _attempt * Client::TIMEOUT_ATTEMPT_FACTOR * _timeoutMs);
    _client->Middleware().BeforeRequest(this);
    if (_attempt == 0 && _patienceSeconds > 0)
        WaitPatiently();
    ++_attempt;
    QueueUnlessCanceled([this] { Transmit(); });
}

void RequestBuilder::Transmit()
{
    if (_client->HasEnded())
        return DropAfterSessionEnd();
    _attemptStartedAt = _latestAttemptStartedAt = base::Clock::Seconds();
    const auto socket = _client->Socket();
    if (_forceSocket || (!_forceHttp && socket && socket->IsOpen()))
        SendSocketMessage();
    else
        SendHTTP();
}

void RequestBuilder::SendHTTP()
{
    _rawBody = _body.IsNull() ? "" : _body.Write();
    platform::HttpRequest request{.Method = _method, .Url = Url(), .Headers = _headers};
    if (_method != GET)
        request.Body = _rawBody;
    request.Headers.Set("Content-Type", std::string(JsonMediaType));
    request.Headers.Set("Accepts", std::string(JsonMediaType));  // The server spells it this way.

    const platform::HttpOptions options{
        .ConnectTimeoutSeconds = Client::DEFAULT_TIMEOUT_MS / 1000.0,
        .TimeoutSeconds = _timeoutMs / 1000.0,
        .FollowRedirects = _headers.empty(),
        .OnProgress = _downloadProgressDelegate,
    };
    _transfer = platform::HttpTransfer::Start(std::move(request), options,
        Keep(this, [this, serial = _attemptSerial](HttpOutcome outcome, platform::HttpResponse response) {
            if (serial == _attemptSerial)
                OnAttemptEnded(ReadHTTPResponse(outcome, std::move(response)));
        }));
}

std::string RequestBuilder::Url() const
{
    std::string url = Host() + _path;
    if (_method != GET || _body.IsNull())
        return url;

    const Json query = _body.IsObject() ? _body : Json::Object({{WholeBodyKey, _body.Write()}});
    for (const auto& [key, value] : query.Members()) {
        url += base::Contains(url, '?') ? '&' : '?';
        url += platform::PercentEncode(key) + "=" + platform::PercentEncode(value.TextOr(value.Write()));
    }
    return url;
}

DecodedResponse RequestBuilder::ReadHTTPResponse(HttpOutcome outcome, platform::HttpResponse response) const
{
    if (response.Status >= ClientErrorCodes::SERVER_ERROR)
        return {.Error = ResponseError::ServerUnavailable(response.Status)};

    switch (outcome) {
    case HttpOutcome::Failed:
        return {.Error = ResponseError::NoConnection()};
    case HttpOutcome::Aborted:
        return {.Error = ResponseError::Aborted()};
    case HttpOutcome::ConnectTimedOut:
    case HttpOutcome::TimedOut:
        return {.Error = ResponseError::TimedOut()};
    case HttpOutcome::Finished:
        break;
    }

    if (!_rawResponse)
        return ResponseDeserializer::DeserializeHTTPResponse(response.Body, *_envelopeType);
    const Ptr<base::Object> envelope = _envelopeType->Create();
    envelope.As<BaseResponseWrapper>()->httpResponse = New<platform::HttpResponse>(std::move(response));
    return {.Envelope = envelope};
}

void RequestBuilder::SendSocketMessage()
{
    const auto socket = _client->Socket();
    if (!socket)
        return OnAttemptEnded({.Error = ResponseError::SilentSocketIOError()});

    // The socket's own pings notice a connection that has died, but not a server that never answers: that waits as
    // long as it would over HTTPS, and then times out as it would there. A late acknowledgement finds the attempt
    // over, and is dropped.
    _rawBody = Payload(_headers, _body);
    const auto isWaiting = std::make_shared<bool>(true);
    const auto end = [this, isWaiting, serial = _attemptSerial](const DecodedResponse& response) {
        if (!std::exchange(*isWaiting, false) || serial != _attemptSerial)
            return;
        _ackTimer.Cancel();
        OnAttemptEnded(response);
    };
    _ackTimer = EasyTimer::SetTimeout(
        Keep(this, [end] { end({.Error = ResponseError::TimedOut()}); }), static_cast<double>(_timeoutMs));
    socket->Emit(_path, Json::Array({_rawBody}), Keep(this, [this, end](std::optional<Json> arguments) {
        end(arguments ? ResponseDeserializer::DeserializeSocketResponse(*arguments, *_envelopeType)
                      : DecodedResponse{.Error = ResponseError::TimedOut()});
    }));
}

void RequestBuilder::OnAttemptEnded(const DecodedResponse& response)
{
    if (_done || _canceled)
        return;
    if (const std::optional<double> startedAt = std::exchange(_attemptStartedAt, std::nullopt))
        TellClient(response, *startedAt);

    const Ptr<ResponseError> error = response.Error;
    if (error && error->retriable && !error->ignore && _attempt < _maxAttempts) {
        const auto retry = [this] { QueueUnlessCanceled([this] { StartAttempt(); }); };
        _retryTimer = EasyTimer::SetTimeout(Keep(this, retry), 1000.0 * error->retryDelaySeconds * _attempt);
        return;
    }

    _done = true;
    if (error && error->ignore)
        return Retire();
    if (error && _background)
        error->silent = true;
    if (error && _unasked && IsUnanswered(*error)) {
        error->silent = true;
        error->fatal = false;
    }
    if (error && !_unansweredMessage.empty() && (error->statusCode == 0 || error->statusCode >= _firstKeptStatus)) {
        error->message = _unansweredMessage;
        error->fatal = error->fatal && (_unansweredIsFatal || error->statusCode != 0)
            && !(_outlivesServerFailure && error->statusCode >= ClientErrorCodes::SERVER_ERROR);
    }
    QueueUnlessCanceled([this, response] { Deliver(response.Error, response.Envelope.As<BaseResponseWrapper>()); });
}

void RequestBuilder::TellClient(const DecodedResponse& response, double startedAt)
{
    const Ptr<ResponseError>& error = response.Error;
    _answered = !error || error->statusCode != 0;
    if (error && IsLineDown(*error)) {
        // While the socket stays open, its pings show a server that is there: an attempt that it let time out went
        // astray on its own, and says nothing of the others.
        const auto socket = _client->Socket();
        if (!(socket && socket->IsOpen()))
            _client->OnAttemptUnanswered(_path, startedAt);
    } else if (error && error->statusCode >= ClientErrorCodes::SERVER_ERROR) {
        // A server that fails one path may be there all the same, and answer the others.
        _client->OnAttemptFailed(_path, startedAt);
    } else if (_answered) {
        _client->OnAttemptAnswered(_path, startedAt);
    }
}

void RequestBuilder::Deliver(const Ptr<ResponseError>& error, const Ptr<BaseResponseWrapper>& envelope)
{
    const EnvelopeCompletion callback = std::move(_callback);
    if (envelope)
        envelope->OriginalRequest = this;
    Retire();
    if (error)
        TellInKnownWords(*error);
    _client->Middleware().Ended(_path, error);
    _client->Middleware().AfterResponse(error, envelope);
    // An answer that has ended the session is told by the fatal alert, and calls nobody back, like the requests that
    // it canceled: the screen that asked would only act on a session that is gone.
    if (_client->HasEnded() && !_reportsSessionEnd)
        return;
    callback(error, envelope);
}

bool RequestBuilder::HasSessionEnded() const
{
    return _client->HasEnded();
}

void RequestBuilder::DropAfterSessionEnd()
{
    // Its token belongs to a session that the server has ended, and the player is on the way back to the title.
    base::LogInfo("Not sending {} {}: the session has ended", _method, _path);
    Cancel();
}

void RequestBuilder::Retire()
{
    const Ptr<RequestBuilder> self = this;
    _retryTimer.Cancel();
    _ackTimer.Cancel();
    _patienceTimer.Cancel();
    _transfer = nullptr;
    _callback = nullptr;
    _downloadProgressDelegate = nullptr;
    _client->RequestDone(self);
}

void RequestBuilder::WaitPatiently()
{
    _patienceTimer = EasyTimer::SetTimeout(
        Keep(this, [this] { QueueUnlessCanceled([this] { LosePatience(); }); }), 1000.0 * _patienceSeconds);
}

void RequestBuilder::LosePatience()
{
    if (_done)
        return;
    if (!_client->IsServerAway())
        return WaitPatiently();
    base::LogInfo("{} {} gives up after {} s with the server away", _method, _path, _patienceSeconds);
    // Whatever the attempt under way or the retry that waits would bring is not heard.
    ++_attemptSerial;
    _retryTimer.Cancel();
    _ackTimer.Cancel();
    _transfer = nullptr;
    _attempt = _maxAttempts;
    OnAttemptEnded({.Error = ResponseError::NoConnection()});
}

void RequestBuilder::QueueUnlessCanceled(std::function<void()> step)
{
    MainThreadManager::QueueEvent(Keep(this, [this, step = std::move(step)] {
        if (!_canceled)
            step();
    }));
}

}  // namespace QEL::Client
