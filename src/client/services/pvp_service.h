#pragma once

#include <string>

#include "client/response_error.h"
#include "client/services/pvp_records.h"
#include "engine/scene/routine.h"

namespace QEL::Client::Service {

/// Finds opponents and relays the moves of a live match.
class PVPService : public base::Object {
public:
    /// Whether the AI plays the opponent's side of the current match.
    bool IsAsync() const { return _async; }
    bool IsTrainerMatch() const { return _trainerMatch; }
    const std::string& MatchID() const { return _matchID; }
    /// Whether turns may run.
    bool IsReady() const { return _isReady; }

    /// The two numbers are the actors' `UniqueGameID`s.
    void SendAction(const std::string& actionID, int sourcePos, int targetPos);
    void SendTargetChange(int target);
    void SendMatchReady();
    /// Ends once the peer is ready too.
    RoutineHandle WaitingForReady(std::function<void()> callback);
    void StartTurnTimer();
    void StopTurnTimer();
    /// The result is 1 for a win and 0 for a loss.
    void SendMatchComplete(int result, int stars, Completion<Ptr<PVPMatchCompleteResponse>> callback);
    /// Gives the running match that this player can rejoin, if there is one.
    void SendMatchReconnect(std::function<void(Ptr<MatchReconnectMessage>)> callback);

private:
    std::string _matchID;
    bool _async = false;
    bool _trainerMatch = false;
    bool _isReady = false;
};

}  // namespace QEL::Client::Service
