/*
 * Sends the event calls and passes their answers to the caller's completion, with a match
 * requested first and completed after its battle under a path that both steps name.
 */
#include "client/services/event_service.h"

#include "client/services/service.h"

namespace QEL::Client::Service {
namespace {

// RequestMatch and CompleteMatch must name the same path, or a new match would not replace the
// result kept under it.
constexpr auto CompletePath = "/events/match/complete";

}  // namespace

void EventService::ListEvents(Completion<List<Ptr<EventInfo>>> done)
{
    At("/events/list")->Get(Select(&EventWrapper::Events, done));
}

void EventService::RequestMatch(const std::string& characterId, Completion<Ptr<MatchStartResponse>> done)
{
    // A new match replaces the one whose result may still be kept.
    AtAfterKept("/events/match/request", CompletePath)->Body({{"chr_id", characterId}})->Post(done);
}

void EventService::CompleteMatch(
    const std::string& characterId, int battleResult, Completion<Ptr<MatchCompleteResponse>> done)
{
    PostKept(At(CompletePath)->Body({{"battle_result", battleResult}, {"chr_id", characterId}}), done);
}

void EventService::GetLeaderboard(Completion<Ptr<LeaderboardWrapper>> done)
{
    At("/events/leaderboard/current")->Get(done);
}

}  // namespace QEL::Client::Service
