#pragma once

#include "battle/flow/pvp_info.h"

/// How a match ended; also known as `PVPPostBattleController::PVPResultsConfig`.
struct PVPResultsConfig {
    /// A report that failed has none.
    void TakeAnswer(const Ptr<PVPMatchCompleteResponse>& answer)
    {
        matchResponse = answer;
        TrophyDelta = answer ? answer->TrophyDelta : 0;
        StarsReceived = answer ? answer->StarsReceived : 0;
    }

    Ptr<PVPInfo> oldPvpInfo;
    bool win = false;
    int opponentStars = 0;
    int playerStars = 0;
    std::string playedCharId;
    std::string opponentCharId;
    std::string sceneID;

    // From the server's answer, unless the report failed.
    Ptr<PVPMatchCompleteResponse> matchResponse;
    int TrophyDelta = 0;
    int StarsReceived = 0;
};
