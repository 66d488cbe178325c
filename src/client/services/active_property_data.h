#pragma once

#include <string>

#include "base/describe.h"

namespace QEL::Client::Service {

/// One effect that stands on an actor, as a live match saves it for a peer who rejoins.
struct ActivePropertyData {
    static void Describe(base::Type<ActivePropertyData>& type);

    int SourceUID = 0;
    int TargetUID = 0;
    std::string PropertyID;
    int TotalApplied = 0;
    int GameTurnAdded = 0;
    int Expiry = 0;  ///< On the target's turn count; -1 for never.
    bool AffinityIconActiveProperty = false;
    std::string AffinityIconID;
};

}  // namespace QEL::Client::Service
