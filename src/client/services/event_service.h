/*
 * Keeps no state between calls: each method returns nothing and gives its result or error through
 * `done`, so a caller carries the character's id from request to completion.
 */
#pragma once

#include "client/response_error.h"
#include "client/services/event_records.h"

namespace QEL::Client::Service {

/// The timed events, their battles and their ranking.
class EventService {
public:
    void ListEvents(Completion<List<Ptr<EventInfo>>> done);
    void RequestMatch(const std::string& characterId, Completion<Ptr<MatchStartResponse>> done);
    void CompleteMatch(const std::string& characterId, int battleResult, Completion<Ptr<MatchCompleteResponse>> done);
    void GetLeaderboard(Completion<Ptr<LeaderboardWrapper>> done);
};

}  // namespace QEL::Client::Service
