#include "sandbox/arena.h"
#include "sandbox/match.h"
#include "sandbox/route.h"

namespace sandbox {
namespace {

/// Longer than a client waits before it asks for an asynchronous match.
constexpr int LongestWaitSeconds = 60;

/// Any two players are a pair, so the queue never holds more than one: {player, since}.
Json& Queue(Call& call)
{
    return call.Documents().Edit("match_queue", "ranked");
}

void LeaveQueue(Call& call)
{
    if (Queue(call)["player"]["name"] == call.Me().Id())
        Queue(call) = nullptr;
}

Json Caller(Call& call)
{
    return Arena::Contestant(call.Me(), call.Body(), call.Data());
}

void LeaveMatch(Call& call)
{
    if (std::optional<Match> match = Match::Running(call))
        match->Leave();
}

void RequestLive(Call& call)
{
    LeaveMatch(call);
    LeaveQueue(call);
    const Json waiting = std::exchange(Queue(call), nullptr);
    if (!waiting.IsNull() && call.Now() < waiting["since"].AsInt64() + LongestWaitSeconds)
        Match::StartLive(call, Match::Kind::Live, Caller(call), waiting["player"]);
    else
        Queue(call) = Json::Object({{"player", Caller(call)}, {"since", call.Now()}});
}

Json RequestAsync(Call& call)
{
    LeaveQueue(call);
    // The request has crossed a "matchFound", and the client takes whichever arrives first.
    if (const std::optional<Match> match = Match::Running(call); match && match->IsJustPaired())
        return match->Found();
    return Match::StartSolo(call, Match::Kind::Async, Caller(call)).Found();
}

Json RequestTraining(Call& call)
{
    LeaveQueue(call);
    return Match::StartSolo(call, Match::Kind::Training, Caller(call)).Found();
}

void Cancel(Call& call)
{
    LeaveQueue(call);
    // A search given up just as it found somebody: the player never heard of the match, and loses nothing by it.
    if (std::optional<Match> match = Match::Running(call))
        match->IsJustPaired() ? match->Forfeit() : match->Leave();
}

Json Reconnect(Call& call)
{
    std::optional<Match> match = Match::Running(call);
    return match ? match->Rejoin() : Json();
}

Json Complete(Call& call)
{
    return Match::Named(call).Complete(call["result"].AsInt() == 1, call["stars"].AsInt());
}

void OnDisconnected(Call& call)
{
    LeaveQueue(call);
    if (const std::optional<Match> match = Match::Running(call))
        match->Relay("oppDisconnected");
}

void OnConnected(Call& call)
{
    if (const std::optional<Match> match = Match::Running(call))
        match->RepeatParting();
}

const Hook TellThePeer{Moment::Disconnected, OnDisconnected};
const Hook TellTheCaller{Moment::Connected, OnConnected};

const Route Routes[] = {
    {"/match/request", RequestLive},
    {"/match/request/async", RequestAsync},
    {"/match/request/train", RequestTraining},
    {"/match/cancel", Cancel},
    {"/match/ready", [](Call& call) { Match::Named(call).Ready(); }},
    {"/match/act", [](Call& call) { Match::Named(call).Act(); }},
    {"/match/emote", [](Call& call) { Match::Named(call).Relay("emote", Only(call.Body(), {"id"})); }},
    {"/match/target", [](Call& call) { Match::Named(call).Relay("retarget", Only(call.Body(), {"target"})); }},
    {"/match/checkConnection", [](Call& call) { Match::Named(call).CheckConnection(); }},
    {"/match/connectionVerified", [](Call& call) { Match::Named(call).Relay("connectionVerified"); }},
    {"/match/reconnect", Reconnect},
    {"/match/forfeit", [](Call& call) { Match::Named(call).Forfeit(); }},
    {"/match/complete", Complete},
};

}  // namespace
}  // namespace sandbox
