#pragma once

#include "client/data/model/heroes/character.h"

namespace QEL::Client::Service {

/// A timed event. Its bounds are seconds on the player's own clock, so it starts at the same hour everywhere.
struct EventInfo {
    static void Describe(base::Type<EventInfo>& type);

    /// `now` is the server's time, and the offset is whole hours east of UTC. Both bounds lie outside the event.
    bool isAvailable(double now, int timezoneOffset) const;

    std::string Id;
    int64_t Start = 0;
    int64_t End = 0;
};

struct EventWrapper {
    static void Describe(base::Type<EventWrapper>& type);

    List<Ptr<EventInfo>> Events;
};

/// One line of an event's ranking.
struct Leaderboard {
    static void Describe(base::Type<Leaderboard>& type);

    std::string UserId;
    std::string UserFriendlyName;
    int Position = 0;
};

/// An event's ranking, and the player's own place in it.
struct LeaderboardWrapper {
    static void Describe(base::Type<LeaderboardWrapper>& type);

    int Position = 0;
    List<Ptr<Leaderboard>> Leaderboards;
};

/// Whom an event battle is against.
struct Opponent {
    static void Describe(base::Type<Opponent>& type);

    std::string Id;
    std::string Name;
    int Rank = 0;
    int Level = 0;
    int Points = 0;
    Ptr<Model::Character> Character;
};

struct MatchStartResponse {
    static void Describe(base::Type<MatchStartResponse>& type);

    std::string BattleId;
    Ptr<Service::Opponent> Opponent;
};

struct MatchCompleteResponse {
    static void Describe(base::Type<MatchCompleteResponse>&) {}
};

}  // namespace QEL::Client::Service
