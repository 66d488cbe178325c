/*
 * Ties the field names of event, leaderboard and match records to their members, and tells whether
 * an event is running at the player's local time.
 */
#include "client/services/event_records.h"

#include "base/type.h"
#include "client/data/constants/time_constants.h"

namespace QEL::Client::Service {

void EventInfo::Describe(base::Type<EventInfo>& type)
{
    type.Field("_id", &EventInfo::Id).Field("start", &EventInfo::Start).Field("end", &EventInfo::End);
}

// `now` is in seconds and the offset in whole hours. Start and end are compared with local time,
// so an event opens earlier the further east the player is: with a start of 10000 and an offset of
// 1, it opens once `now` passes 6400. Both bounds are exclusive.
bool EventInfo::isAvailable(double now, int timezoneOffset) const
{
    const double localTime = now + timezoneOffset * ConstantsManager::TimeConstants::SECONDS_IN_HOUR;
    return static_cast<double>(Start) < localTime && localTime < static_cast<double>(End);
}

void EventWrapper::Describe(base::Type<EventWrapper>& type)
{
    type.Field("events", &EventWrapper::Events);
}

void Leaderboard::Describe(base::Type<Leaderboard>& type)
{
    type.Field("user_id", &Leaderboard::UserId)
        .Field("username", &Leaderboard::UserFriendlyName)
        .Field("position", &Leaderboard::Position);
}

void LeaderboardWrapper::Describe(base::Type<LeaderboardWrapper>& type)
{
    // This position belongs to the answer as a whole, apart from the one each entry carries.
    type.Field("position", &LeaderboardWrapper::Position).Field("leaderboards", &LeaderboardWrapper::Leaderboards);
}

void Opponent::Describe(base::Type<Opponent>& type)
{
    type.Field("_id", &Opponent::Id)
        .Field("name", &Opponent::Name)
        .Field("rank", &Opponent::Rank)
        .Field("level", &Opponent::Level)
        .Field("pts", &Opponent::Points)
        .Field("character", &Opponent::Character);
}

void MatchStartResponse::Describe(base::Type<MatchStartResponse>& type)
{
    type.Field("battle_id", &MatchStartResponse::BattleId).Field("opponent", &MatchStartResponse::Opponent);
}

}  // namespace QEL::Client::Service
