#pragma once

#include "base/json_binding.h"
#include "client/client.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/kept_results.h"

// What the source file of a service needs. An operation is one request:
//
//     At("/inventory")->Get(done);                                        // done gets the "result"
//     At("/user/consent")->Post(done);                                    // a Completion<> gets only the error
//     At("/user/guest")->Post(Select(&GuestTokenResponse::Token, done));  // one member of the result
//     At("/stats")->Get(Select(&BaseResponseWrapper::stat, done));        // or of the envelope
//     At("/user/link")->Post(After([] { ... }, done));                    // first a side effect, on success

namespace QEL::Client::Service {

inline Ptr<RequestBuilder> At(std::string path)
{
    return ClientManager::Instance()->Client()->At(std::move(path));
}

/// Posts a result that the server must hear, and that is kept on the device until it has (`KeptResults`). `done`
/// gets the result read as a T, or the error, also the one that says that the result is kept.
template<class T>
void PostKept(const Ptr<RequestBuilder>& request, Completion<T> done)
{
    const auto manager = ClientManager::Instance();
    const auto user = manager->User();
    if (!user)
        return request->Post(done);
    manager->KeptResults()->Send(
        manager->Client(), user->Id, request, [done](Ptr<ResponseError> error, const base::Json& result) {
            if (done)
                done(error, error ? T() : base::FromJson<T>(result));
        });
}

/// A request to `path` that could make the server refuse a kept result of `keptPath` as stale, such as the start of a
/// new battle: it waits until the server has judged that result (`KeptResults::WhenJudged`), and, as that wait does,
/// gives up after `KeptResults::WaiterPatienceSeconds` while the server is away, so that the player is told within
/// that time whether or not anything was kept.
inline Ptr<RequestBuilder> AtAfterKept(std::string path, std::string keptPath)
{
    return At(std::move(path))
        ->WaitFor([keptPath = std::move(keptPath)](Completion<> go) {
            const auto manager = ClientManager::Instance();
            if (const auto user = manager->User())
                return manager->KeptResults()->WhenJudged(manager->Client(), user->Id, keptPath, go);
            go(nullptr);
        })
        ->Patience(KeptResults::WaiterPatienceSeconds);
}

/// Calls a completion that may be empty.
template<class... Result>
void Complete(const Completion<Result...>& done, Ptr<ResponseError> error, std::type_identity_t<Result>... result)
{
    if (done)
        done(std::move(error), std::move(result)...);
}

/// Hands `done` one member of the result, or of the envelope.
template<class Record, class Member>
Completion<Ptr<Record>> Select(Member Record::* member, std::type_identity_t<Completion<Member>> done)
{
    return [member, done](Ptr<ResponseError> error, Ptr<Record> record) {
        Complete(done, error, record ? (*record).*member : Member());
    };
}

/// On success runs `effect`, and in any case then calls `done`.
template<std::invocable Effect, class... Result>
Completion<Result...> After(Effect effect, Completion<Result...> done)
{
    return [effect, done](Ptr<ResponseError> error, Result... result) {
        if (!error)
            effect();
        Complete(done, error, result...);
    };
}

/// The same for an effect that takes the result, and is left out when the server sent none. `done` need not take it.
template<class Record, class Effect, class... Result>
Completion<Ptr<Record>> After(Effect effect, Completion<Result...> done)
{
    return [effect, done](Ptr<ResponseError> error, Ptr<Record> record) {
        if (record)
            effect(record);
        Complete(done, error, Result(record)...);
    };
}

}  // namespace QEL::Client::Service
