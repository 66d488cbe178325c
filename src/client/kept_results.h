#pragma once

#include "base/json.h"
#include "base/list.h"
#include "base/object.h"
#include "client/held_requests.h"
#include "client/resend_pace.h"
#include "client/response_error.h"
#include "platform/timer.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace base {
template<class T>
class Type;
}  // namespace base

namespace QEL::Client {

class Client;
class RequestBuilder;

/// A result that the server must hear, such as a battle's, as the device keeps it until the server has had its say.
struct KeptResult {
    static void Describe(base::Type<KeptResult>& type);

    /// Whose result it is: it only goes with that player's token.
    std::string UserId;
    std::string Path;
    /// The id of the first request, under which it always goes, so that the server counts it once.
    std::string RequestId;
    base::Json Body;
};

/// All of them, as the device stores them.
struct KeptResultList {
    static void Describe(base::Type<KeptResultList>& type);

    List<KeptResult> Results;
};

/// Sends the results that must not be lost. Each is stored on the device before it leaves, and goes again, under its
/// first request id, whenever the server answers after it has been away and at each login, until the server has
/// either taken it or refused it. One whose going again ended the session is held (`HeldRequests`). Going again by
/// itself, a result keeps to its path's pace (`ResendPace`): one that ended without a verdict goes again once the pace
/// lets it, and so less and less often while it keeps failing; what the player asks for that must wait for it sends
/// it at once.
///
/// The one who sends it waits at most `LongestWaitSeconds`: then, or when the request has ended without the
/// server's verdict, it is told that the result is kept, and the player is told so too. An answer that comes later
/// goes to the path's `OnLateAnswer` handler.
///
/// A result whose answer ends the session, as a token that the server calls expired does, reaches neither: the new
/// sign-in follows. Unless the player has heard of it since the game started, they are told once signed in again
/// that it is kept and when it is counted (`KeptOverSignInMessage`), as soon as it is plain that it is not counted
/// at that login: it is held, or its going again ended without the server's verdict. A result that the player has
/// not heard of since the game started, and whose going again by itself fails, is told of once as kept.
class KeptResults : public base::Object {
public:
    static inline const std::string KEY = "__kept_results__";
    static constexpr double LongestWaitSeconds = 30;
    /// How long what waits for a result's verdict waits while the server is away: the attempt that the wait sets
    /// going again may last `LongestWaitSeconds`, and the one after it, to a server that has come back, is answered.
    static constexpr double WaiterPatienceSeconds = 2 * LongestWaitSeconds;
    /// What the player reads while the server has not yet had its say on a result.
    static inline const std::string KeptMessage = "ID_ERROR_RESULT_KEPT";
    /// What the player reads when what they asked for, such as the next battle, waits for a result that the server
    /// has not yet had its say on.
    static inline const std::string KeptBeforeNextMessage = "ID_ERROR_RESULT_KEPT_BEFORE_NEXT";
    /// The same of a paid purchase, whose receipt is kept on the device until the server has judged it.
    static inline const std::string KeptPurchaseMessage = "ID_ERROR_PURCHASE_KEPT";
    /// What the player reads once signed in again, of a result that the server ended a session over, before they were
    /// told that it is kept.
    static inline const std::string KeptOverSignInMessage = "ID_ERROR_RESULT_KEPT_OVER_SIGN_IN";

    /// Applies an answer that came after its sender had been told that the result was kept.
    using LateAnswer = std::function<void(const base::Json& body, const base::Json& result)>;

    explicit KeptResults(ResendPace& pace)
        : _pace(pace)
    {
    }

    /// Keeps the request's body and sends it. `done` gets the envelope's "result", or the error, once.
    void Send(const Ptr<Client>& client, const std::string& userId, const Ptr<RequestBuilder>& request,
        Completion<base::Json> done);
    void OnLateAnswer(std::string path, LateAnswer handler);

    /// Sends again, over this client, whatever the player has kept and is not on its way.
    void SendKept(const Ptr<Client>& client, const std::string& userId);
    /// A request has ended without any answer: the server may be away.
    void OnUnanswered() { _serverAway = true; }
    /// The server has answered again: what is kept and not on its way goes again.
    void OnAnswered(const Ptr<Client>& client, const std::string& userId);
    /// A request of the player's is about to leave. While the server seems away, what is kept goes before it, so
    /// that the server, if it is back, hears the result before whatever the player does next.
    void BeforeRequest(const Ptr<Client>& client, const std::string& userId, const RequestBuilder& request);

    /// Calls `go` once the server has judged each of the player's results of that path, which go again now if they
    /// are not on their way: a request that could make the server refuse one as stale (the start of a new battle
    /// replaces the one that it is of) must not overtake it on a slower line. When one is left without a verdict,
    /// `go` gets the error that a request of the player's would have got; it gets it too when `WaiterPatienceSeconds`
    /// have passed without a verdict while the server stays away, since a result that reached a server that went
    /// away may only end with its last attempt, minutes later.
    void WhenJudged(const Ptr<Client>& client, const std::string& userId, const std::string& path, Completion<> go);

    bool IsOnItsWay(const std::string& requestId) const;
    /// A screen waits for the server's verdict on a result, as a battle's end does.
    bool IsAwaited() const
    {
        return std::ranges::any_of(_sending, [](const auto& sending) { return sending.second.Sender != nullptr; });
    }
    /// Its going again ended the session, and it stays on the device until its hold is over, or until the player asks
    /// for something that must wait for it.
    bool IsHeld(const std::string& requestId) const { return _held.IsHeld(requestId); }

    static KeptResultList Stored();

private:
    struct Sending {
        KeptResult Result;
        Ptr<RequestBuilder> Request;
        /// Empty once the sender has heard.
        Completion<base::Json> Sender;
        platform::Timer Patience;
    };

    /// Something that waits for the server's verdicts on these results.
    struct Waiter {
        int Id = 0;
        Ptr<Client> Client;
        std::set<std::string> RequestIds;
        Completion<> Go;
        platform::Timer Patience;
        /// The game time at which its patience was last set.
        double Since = 0;
    };

    void Transmit(const Ptr<Client>& client, Sending& sending);
    void TellWaiters(const std::string& requestId, const Ptr<ResponseError>& error);
    void WaitAgain(Waiter& waiter);
    /// The waiter has waited `WaiterPatienceSeconds`: while the server stays away, it goes on without the verdict.
    void StopWaiting(int waiterId);
    void OnAnswer(const Ptr<Client>& client, const std::string& requestId, const Ptr<ResponseError>& error,
        const base::Json& result);
    void OnSessionEnded(const std::string& requestId, bool wentAgain);
    void TellSenderItIsKept(const std::string& requestId);
    /// Something that waits for the result tells the player of it.
    bool IsWaitedFor(const std::string& requestId) const;
    /// A result that went again by itself, kept as it was, that the player has not heard of since the game started.
    void TellKept(const std::string& requestId);
    /// The player has not heard that these are kept, and hears it now.
    void TellUntold(const std::set<std::string>& requestIds);
    /// Unless `now`, as the player asks for something that must wait for them, each goes only when its path's pace
    /// lets it.
    void SendWhatWaits(const Ptr<Client>& client, const std::string& userId, bool now = false);
    /// Sends what waits once the path's pace lets it go again.
    void SendWhenFree(const Ptr<Client>& client, const std::string& userId, const std::string& path);

    static void Store(const KeptResult& result);
    static void Forget(const std::string& requestId);
    /// As stored, also those that this version cannot read.
    static std::vector<base::Json> StoredRecords();
    static bool IsRecordOf(const base::Json& record, const std::string& requestId);
    static void Save(const std::vector<base::Json>& records);

    ResendPace& _pace;
    std::map<std::string, Sending> _sending;
    /// The paths whose results wait for the pace, and the login that they wait in.
    std::map<std::string, int> _pacing;
    int _logins = 0;
    std::map<std::string, LateAnswer> _lateAnswers;
    std::vector<Waiter> _waiters;
    int _lastWaiterId = 0;
    /// Results whose session ended over them before the player heard that they are kept.
    std::set<std::string> _untold;
    /// Results that the player has heard are kept, since the game started.
    std::set<std::string> _told;
    HeldRequests _held;
    bool _serverAway = false;
    /// The game time at which the server last answered after it had been away.
    double _returnedAt = -1;
};

}  // namespace QEL::Client
