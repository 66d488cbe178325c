#include "client/kept_results.h"

#include "base/clock.h"
#include "base/json_binding.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/easy_timer.h"
#include "core/main_thread_manager.h"
#include "platform/storage/preferences.h"

namespace QEL::Client {
namespace {

Ptr<ResponseError> Kept()
{
    return New<ResponseError>(ResponseError{.message = KeptResults::KeptMessage, .retriable = true});
}

/// What a request that waited for a result is told when the server has not judged it: what the server's silence or
/// failure would have told that request itself, in words that say that the result it waited for is kept. An error of
/// the session has been dealt with on the result's own.
Ptr<ResponseError> Unjudged(const Ptr<ResponseError>& error)
{
    if (error->statusCode == 0 || error->statusCode >= ClientErrorCodes::SERVER_ERROR) {
        auto told = error->statusCode == 0 ? ResponseError::NoConnection()
                                           : ResponseError::ServerUnavailable(error->statusCode);
        told->message = KeptResults::KeptBeforeNextMessage;
        return told;
    }
    auto told = New<ResponseError>(*error);
    told->silent = true;
    return told;
}

}  // namespace

void KeptResult::Describe(base::Type<KeptResult>& type)
{
    type.Field("UserId", &KeptResult::UserId)
        .Field("Path", &KeptResult::Path)
        .Field("RequestId", &KeptResult::RequestId)
        .Field("Body", &KeptResult::Body);
}

void KeptResultList::Describe(base::Type<KeptResultList>& type)
{
    type.Field("Results", &KeptResultList::Results);
}

void KeptResults::Send(const Ptr<Client>& client, const std::string& userId, const Ptr<RequestBuilder>& request,
    Completion<base::Json> done)
{
    const KeptResult result{userId, request->Path(), request->RequestId(), request->BodyJson()};
    Store(result);
    Sending& sending = _sending[result.RequestId];
    sending.Result = result;
    sending.Request = request;
    sending.Sender = std::move(done);
    sending.Patience = EasyTimer::SetTimeout(Keep(this,
                                                 [this, id = result.RequestId] {
                                                     MainThreadManager::QueueEvent(
                                                         Keep(this, [this, id] { TellSenderItIsKept(id); }));
                                                 }),
        LongestWaitSeconds * 1000);
    Transmit(client, sending);
}

void KeptResults::OnLateAnswer(std::string path, LateAnswer handler)
{
    _lateAnswers[std::move(path)] = std::move(handler);
}

void KeptResults::SendKept(const Ptr<Client>& client, const std::string& userId)
{
    _serverAway = false;
    // Whatever waited belonged to a session that has ended, and was canceled with it.
    _waiters.clear();
    ++_logins;
    _pacing.clear();
    // What waits to go again is not counted at this login: if the player has not heard that it is kept, they hear it
    // now. What goes now is told of once its answer shows that it is not counted either.
    std::set<std::string> held;
    for (const std::string& id : _untold) {
        if (IsHeld(id))
            held.insert(id);
    }
    TellUntold(held);
    SendWhatWaits(client, userId);
    _held.OnLogin(Keep(this, [this, client, userId] {
        MainThreadManager::QueueEvent(Keep(this, [this, client, userId] {
            if (!client->HasEnded())
                SendWhatWaits(client, userId);
        }));
    }));
}

void KeptResults::OnAnswered(const Ptr<Client>& client, const std::string& userId)
{
    _returnedAt = base::Clock::Seconds();
    // What is still on its way goes again by itself (`Client::RetryRequestsOlderThan`).
    if (std::exchange(_serverAway, false))
        SendWhatWaits(client, userId);
}

void KeptResults::BeforeRequest(const Ptr<Client>& client, const std::string& userId, const RequestBuilder& request)
{
    if (_serverAway && request.Attempt() == 0 && !request.IsBackground() && !_sending.contains(request.RequestId()))
        SendWhatWaits(client, userId);
}

void KeptResults::WhenJudged(
    const Ptr<Client>& client, const std::string& userId, const std::string& path, Completion<> go)
{
    Waiter waiter{.Client = client, .Go = std::move(go)};
    for (const KeptResult& result : Stored().Results) {
        if (result.UserId == userId && result.Path == path)
            waiter.RequestIds.insert(result.RequestId);
    }
    if (waiter.RequestIds.empty())
        return waiter.Go(nullptr);
    // One that waits for the next start goes again all the same, now that the player asks for what could replace it.
    for (const std::string& id : waiter.RequestIds)
        _held.Release(id);

    SendWhatWaits(client, userId, true);
    // An attempt that the player's own request would have replaced is made again now: the server may be back, and
    // what was sent while it was away may never be answered.
    for (const std::string& id : waiter.RequestIds) {
        if (const auto found = _sending.find(id); found != _sending.end() && found->second.Request)
            found->second.Request->RetryIfOlderThan(base::Clock::Seconds());
    }
    waiter.Id = ++_lastWaiterId;
    WaitAgain(waiter);
    _waiters.push_back(std::move(waiter));
}

void KeptResults::WaitAgain(Waiter& waiter)
{
    waiter.Since = base::Clock::Seconds();
    waiter.Patience = EasyTimer::SetTimeout(
        Keep(this,
            [this, id = waiter.Id] { MainThreadManager::QueueEvent(Keep(this, [this, id] { StopWaiting(id); })); }),
        WaiterPatienceSeconds * 1000);
}

void KeptResults::StopWaiting(int waiterId)
{
    const auto waiter = std::ranges::find(_waiters, waiterId, &Waiter::Id);
    if (waiter == _waiters.end())
        return;
    // A server that answers, or came back meanwhile, hears the result soon, as it goes again on a connection of its
    // own.
    if (_returnedAt >= waiter->Since || !waiter->Client->IsServerAway())
        return WaitAgain(*waiter);
    const Completion<> go = std::move(waiter->Go);
    _waiters.erase(waiter);
    go(Unjudged(ResponseError::NoConnection()));
}

void KeptResults::TellWaiters(const std::string& requestId, const Ptr<ResponseError>& error)
{
    std::vector<std::pair<Completion<>, Ptr<ResponseError>>> ready;
    for (auto waiter = _waiters.begin(); waiter != _waiters.end();) {
        const bool waitsForMore = IsVerdict(error) && waiter->RequestIds.size() > 1;
        if (!waiter->RequestIds.erase(requestId) || waitsForMore) {
            ++waiter;
            continue;
        }
        waiter->Patience.Cancel();
        ready.emplace_back(std::move(waiter->Go), IsVerdict(error) ? nullptr : Unjudged(error));
        waiter = _waiters.erase(waiter);
    }
    for (const auto& [go, unjudged] : ready)
        go(unjudged);
}

bool KeptResults::IsOnItsWay(const std::string& requestId) const
{
    const auto found = _sending.find(requestId);
    const Ptr<RequestBuilder>& request = found == _sending.end() ? nullptr : found->second.Request;
    return request && !request->IsCanceled() && !request->HasSessionEnded();
}

void KeptResults::SendWhatWaits(const Ptr<Client>& client, const std::string& userId, bool now)
{
    for (const KeptResult& result : Stored().Results) {
        if (result.UserId != userId || IsOnItsWay(result.RequestId) || IsHeld(result.RequestId))
            continue;
        if (!now && !_pace.MayResend(result.Path)) {
            SendWhenFree(client, userId, result.Path);
            continue;
        }
        Sending& sending = _sending[result.RequestId];
        // The session that sent it has ended, and with it the screen that waited.
        sending.Sender = nullptr;
        sending.Patience.Cancel();
        sending.Result = result;
        sending.Request = nullptr;
        Transmit(client, sending);
    }
}

void KeptResults::SendWhenFree(const Ptr<Client>& client, const std::string& userId, const std::string& path)
{
    if (!_pacing.try_emplace(path, _logins).second)
        return;
    _pace.WhenFree(path, Keep(this, [this, client, userId, path, login = _logins] {
        MainThreadManager::QueueEvent(Keep(this, [this, client, userId, path, login] {
            const auto pacing = _pacing.find(path);
            if (pacing == _pacing.end() || pacing->second != login)
                return;
            _pacing.erase(pacing);
            if (!client->HasEnded())
                SendWhatWaits(client, userId);
        }));
    }));
}

void KeptResults::Transmit(const Ptr<Client>& client, Sending& sending)
{
    const KeptResult& result = sending.Result;
    if (!sending.Request)
        sending.Request = client->At(result.Path, result.RequestId)->Body(result.Body);
    sending.Request->UnansweredMessage(KeptMessage, false)->OutlivesServerFailure()->ReportsSessionEnd();
    // Nobody waits for it any more: it is silent, and brings up no busy indicator.
    const bool goesAgain = !sending.Sender;
    if (goesAgain)
        sending.Request->Background();
    const Ptr<RequestBuilder> request = sending.Request;
    request->Post<base::Json>(Keep(
        this, [this, client, id = result.RequestId, request, goesAgain](Ptr<ResponseError> error, base::Json answer) {
            const auto found = _sending.find(id);
            if (found == _sending.end() || found->second.Request != request)
                return;
            if (request->HasSessionEnded())
                return OnSessionEnded(id, goesAgain);
            OnAnswer(client, id, error, answer);
        }));
}

void KeptResults::OnSessionEnded(const std::string& requestId, bool wentAgain)
{
    // Nobody is called back: the session's own alert, or the new sign-in, tells what happened. It is kept, and the
    // next login sends it again. But if it went again by itself, that login's might only end the session once more,
    // and again at every login after it: it is held.
    const auto found = _sending.find(requestId);
    const bool wasAwaited = found != _sending.end() && found->second.Sender;
    const std::string path = found != _sending.end() ? found->second.Result.Path : std::string();
    _sending.erase(requestId);
    if (wentAgain)
        _held.Hold(requestId, path);
    if ((wasAwaited || wentAgain) && !_told.contains(requestId))
        _untold.insert(requestId);
}

void KeptResults::OnAnswer(
    const Ptr<Client>& client, const std::string& requestId, const Ptr<ResponseError>& error, const base::Json& result)
{
    auto found = _sending.find(requestId);
    Sending sending = std::move(found->second);
    _sending.erase(found);
    sending.Patience.Cancel();
    if (IsVerdict(error)) {
        Forget(requestId);
        _held.Release(requestId);
        _untold.erase(requestId);
    } else {
        base::LogInfo("{} is kept on the device until the server has heard it", sending.Result.Path);
        if (_untold.contains(requestId))
            TellUntold({requestId});
        else if (!sending.Sender && !_told.contains(requestId) && !IsWaitedFor(requestId))
            TellKept(requestId);
        // It goes again by itself once its path's pace lets it, whether or not the server is seen to come back: a
        // server may fail on this one path while it answers the rest.
        SendWhenFree(client, sending.Result.UserId, sending.Result.Path);
    }

    if (sending.Sender) {
        // Its error has told the player that it is kept (`UnansweredMessage`).
        if (!IsVerdict(error))
            _told.insert(requestId);
        sending.Sender(error, result);
    } else if (const auto late = _lateAnswers.find(sending.Result.Path); !error && late != _lateAnswers.end()) {
        late->second(sending.Result.Body, result);
    }
    // Once the answer is applied, what may now follow it sets out.
    TellWaiters(requestId, error);
}

void KeptResults::TellSenderItIsKept(const std::string& requestId)
{
    const auto found = _sending.find(requestId);
    if (found == _sending.end() || !found->second.Sender)
        return;
    Sending& sending = found->second;
    // Once its session has ended, nobody is called back, and the session's own alert says what happened. It is
    // kept, and the next login sends it again.
    if (sending.Request && (sending.Request->IsCanceled() || sending.Request->HasSessionEnded())) {
        _sending.erase(found);
        return;
    }
    // It goes on without anyone waiting for it.
    if (sending.Request)
        sending.Request->Background();
    ClientErrorManager::ShowErrorMessage(KeptMessage);
    _told.insert(requestId);
    std::exchange(sending.Sender, nullptr)(Kept(), base::Json());
}

bool KeptResults::IsWaitedFor(const std::string& requestId) const
{
    return std::ranges::any_of(_waiters, [&](const Waiter& waiter) { return waiter.RequestIds.contains(requestId); });
}

void KeptResults::TellKept(const std::string& requestId)
{
    _told.insert(requestId);
    ClientErrorManager::ShowErrorMessage(KeptMessage);
}

void KeptResults::TellUntold(const std::set<std::string>& requestIds)
{
    if (requestIds.empty())
        return;
    for (const std::string& id : requestIds) {
        _untold.erase(id);
        _told.insert(id);
    }
    ClientErrorManager::ShowErrorMessage(KeptOverSignInMessage);
}

KeptResultList KeptResults::Stored()
{
    KeptResultList list;
    for (const base::Json& record : StoredRecords()) {
        try {
            list.Results.Add(base::FromJson<KeptResult>(record));
        } catch (const base::JsonError& error) {
            // Another version of the game may have written it: it stays as it is, and blocks nothing.
            base::LogWarning("A kept result cannot be read, and stays on the device: {}", error.what());
        }
    }
    return list;
}

std::vector<base::Json> KeptResults::StoredRecords()
{
    // No check value: the server judges each result anyway, and the game's random source stays the battles'.
    const base::Json stored = base::Json::TryParse(platform::Preferences::GetString(KEY)).value_or(nullptr);
    const base::Json& results = stored.IsObject() ? stored["Results"] : stored;
    if (!results.IsArray())
        return {};
    return {results.Items().begin(), results.Items().end()};
}

void KeptResults::Store(const KeptResult& result)
{
    std::vector<base::Json> records = StoredRecords();
    std::erase_if(records, [&](const base::Json& kept) { return IsRecordOf(kept, result.RequestId); });
    records.push_back(base::ToJson(result));
    Save(records);
}

void KeptResults::Forget(const std::string& requestId)
{
    std::vector<base::Json> records = StoredRecords();
    std::erase_if(records, [&](const base::Json& kept) { return IsRecordOf(kept, requestId); });
    Save(records);
}

bool KeptResults::IsRecordOf(const base::Json& record, const std::string& requestId)
{
    return record.IsObject() && record["RequestId"].IsString() && record["RequestId"].AsString() == requestId;
}

void KeptResults::Save(const std::vector<base::Json>& records)
{
    base::Json results = base::Json::Array();
    for (const base::Json& record : records)
        results.Add(record);
    platform::Preferences::SetString(KEY, base::Json::Object({{"Results", std::move(results)}}).Write());
    platform::Preferences::Save();
}

}  // namespace QEL::Client
