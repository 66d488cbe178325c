#pragma once

#include <string>

#include "base/object.h"

namespace QEL::Client::Service {

/// Finds opponents and relays the moves of a live match.
class PVPService : public base::Object {
public:
    /// Whether the AI plays the opponent's side of the current match.
    bool IsAsync() const { return _async; }
    /// The two numbers are the actors' `UniqueGameID`s.
    void SendAction(const std::string& actionID, int sourcePos, int targetPos);

private:
    bool _async = false;
};

}  // namespace QEL::Client::Service
