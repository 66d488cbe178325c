/*
 * Holds the last event list received and passes match and leaderboard requests to the client's
 * event service. ListEvents fills the list that GetCurrentEvent searches, so it has to succeed
 * once before an event can be found.
 */
#include "progression/event_manager.h"

#include "base/keep.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/services/event_service.h"

using namespace QEL::Client::Service;

Ptr<EventInfo> EventManager::GetCurrentEvent() const
{
    const auto client = ClientManager::Instance();
    // Availability is tested anew on each call, so the answer can change while the list stays the
    // same.
    return _events.Find(
        [&](const auto& event) { return event->isAvailable(client->GetUTCTime(), client->User()->TimeZone); });
}

void EventManager::ListEvents(std::function<void(const List<Ptr<EventInfo>>&)> callback)
{
    ClientManager::Instance()->EventService()->ListEvents(
        Keep(this, [=, this](Ptr<ResponseError> error, List<Ptr<EventInfo>> events) {
            // The previous list is kept on failure.
            if (error)
                return;
            // Stored before the callback runs, so a callback that asks for the current event
            // searches the new list.
            _events = std::move(events);
            if (callback)
                callback(_events);
        }));
}

void EventManager::RequestMatch(const std::string& characterId, Completion<Ptr<MatchStartResponse>> callback)
{
    ClientManager::Instance()->EventService()->RequestMatch(characterId, callback);
}

void EventManager::CompleteMatch(
    const std::string& characterId, int battleResult, Completion<Ptr<MatchCompleteResponse>> callback)
{
    ClientManager::Instance()->EventService()->CompleteMatch(characterId, battleResult, callback);
}

void EventManager::GetLeaderboard(Completion<Ptr<LeaderboardWrapper>> callback)
{
    ClientManager::Instance()->EventService()->GetLeaderboard(callback);
}
