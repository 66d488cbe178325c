#pragma once

#include "client/response_error.h"
#include "client/services/event_records.h"
#include "engine/scene/singleton.h"

/// The timed events, and the road to their battles and their ranking.
class EventManager : public Singleton<EventManager> {
public:
    using EventInfo = QEL::Client::Service::EventInfo;

    const List<Ptr<EventInfo>>& Events() const { return _events; }
    /// The first listed event that runs now, or none.
    Ptr<EventInfo> GetCurrentEvent() const;

    /// A failure calls nobody back.
    void ListEvents(std::function<void(const List<Ptr<EventInfo>>&)> callback);
    void RequestMatch(
        const std::string& characterId, Completion<Ptr<QEL::Client::Service::MatchStartResponse>> callback);
    void CompleteMatch(const std::string& characterId, int battleResult,
        Completion<Ptr<QEL::Client::Service::MatchCompleteResponse>> callback);
    void GetLeaderboard(Completion<Ptr<QEL::Client::Service::LeaderboardWrapper>> callback);

private:
    List<Ptr<EventInfo>> _events;
};
