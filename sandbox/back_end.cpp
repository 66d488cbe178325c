/*
 * Serves one request inside one store transaction: the token selects the account, the path selects
 * the handler, and whatever is thrown on the way becomes an error envelope. A signed-in request
 * that carries an id has its answer stored under a fingerprint, which is looked up before the
 * handler runs. Work that comes without a request goes through Run, which builds the same kind of
 * Call but leaves exceptions to its caller.
 */
#include "sandbox/back_end.h"

#include "base/clock.h"
#include "base/log.h"
#include "platform/digest.h"
#include "platform/guid.h"
#include "sandbox/accounts.h"
#include "sandbox/route.h"

namespace sandbox {

namespace {

// One limit for all accounts together, since their answers share the kind "answer".
constexpr int AnswersKept = 500;

/// Names a request so that its repeats get the same name, also when one travels as a query and one over the socket.
std::string Fingerprint(const Request& request, const std::string& accountId)
{
    Json parts = Json::Array({accountId, request.Header("qel-device-id"), request.Header("qel-req-id"), request.Path});
    if (request.Body.IsObject()) {
        // Values become text because a query has no types: {"node": 5} and {"node": "5"} both give
        // "node=5".
        for (const auto& [key, value] : request.Body.Members())
            parts.Add(key + "=" + value.TextOr(value.Write()));
    } else if (!request.Body.IsNull()) {
        parts.Add(request.Body);
    }
    return platform::Sha256Hex(parts.Write());
}

}  // namespace

BackEnd::BackEnd(const std::filesystem::path& database, const std::filesystem::path& content)
    : _store(database)
    , _data(content)
{
}

Outcome BackEnd::Serve(const Request& request)
{
    Outcome outcome;
    try {
        _store.Transact([&] {
            Call call(request, _store, _data, Now());
            // Noted before the handler runs, so that a refusal thrown later can still tell the
            // account.
            if (call.ActAs(Accounts::Find(call, "access", request.Header("qel-token"))))
                outcome.Account = call.Me().Id();
            Json envelope = Answer(request, call);
            // The account is read again, as the handler may have called ActAs. Pushes are taken
            // only once Answer has returned, so a refused request sends none.
            outcome = {std::move(envelope), call.IsSignedIn() ? call.Me().Id() : "", call.TakePushes()};
        });
        return outcome;
    } catch (const Refusal& refusal) {
        return {ErrorEnvelope(refusal.ToJson()), outcome.Account};
    } catch (const base::JsonError& error) {
        base::LogWarning("The sandbox refused a malformed request to {}: {}", request.Path, error.what());
        return {ErrorEnvelope(Refusal().ToJson()), outcome.Account};
    } catch (const std::exception& exception) {
        base::LogException(exception, "Sandbox, " + request.Path);
        return {ErrorEnvelope(Refusal("ID_ERROR_SERVER_UNAVAIL", Status::ServerError).ToJson()), outcome.Account};
    }
}

Json BackEnd::Answer(const Request& request, Call& call)
{
    const Route* route = Route::Find(request.Path);
    Require(route, {"ID_ERROR_REFUSED", Status::NotFound});

    // Settled before the handler runs: a request that only signs in through its handler does not
    // count, and its answer is not stored.
    const bool mayBeRepeated = call.IsSignedIn() && !request.Header("qel-req-id").empty();
    const std::string fingerprint = mayBeRepeated ? Fingerprint(request, call.Me().Id()) : "";
    // A repeat gets the stored envelope with its old "ts" and "res_id". The handler does not run,
    // so nothing is granted or pushed twice.
    if (const Json* earlier = mayBeRepeated ? _store.Find("answer", fingerprint) : nullptr)
        return *earlier;

    if (Json result = route->Serve(call); !result.IsNull())
        call.Attach("result", std::move(result));
    Json envelope = Stamp(call.TakeEnvelope());
    // A refusal is thrown past this point, so a refused request is tried anew when it is repeated.
    if (mayBeRepeated && !call.HasSecretAnswer()) {
        _store.Edit("answer", fingerprint) = envelope;
        _store.Trim("answer", AnswersKept);
    }
    return envelope;
}

Json BackEnd::ErrorEnvelope(Json error)
{
    return Stamp(Json::Object({{"error", std::move(error)}}));
}

Json BackEnd::Stamp(Json envelope)
{
    envelope.Set("ts", Now());
    envelope.Set("gamedata", _data.Descriptor(_baseUrl));
    envelope.Set("res_id", platform::Guid::New().ToText());
    return envelope;
}

std::vector<Push> BackEnd::Run(const std::string& accountId, const std::function<void(Call&)>& work)
{
    std::vector<Push> pushes;
    _store.Transact([&] {
        const Request none;
        Call call(none, _store, _data, Now());
        // The result is ignored: without such an account the work still runs, but its first call
        // of Me refuses.
        call.ActAs(accountId);
        work(call);
        pushes = call.TakePushes();
    });
    return pushes;
}

double BackEnd::Now() const
{
    return static_cast<double>(base::Clock::UtcNow().UnixMilliseconds()) / 1000 + _clockOffset;
}

void BackEnd::SetNow(double seconds)
{
    // Adds the difference to the offset already there. With the clock at 100, SetNow(160) makes it
    // 60, and SetNow(130) then adds -30, which leaves 30.
    _clockOffset += seconds - Now();
}

}  // namespace sandbox
