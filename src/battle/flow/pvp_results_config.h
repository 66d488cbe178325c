#pragma once

#include "battle/flow/pvp_info.h"

/// How a match ended; also known as `PVPPostBattleController::PVPResultsConfig`.
struct PVPResultsConfig {
    /// A report that failed has none. Where the server counts the match otherwise than the battle ended here, the
    /// screen tells what the server counts.
    void TakeAnswer(const Ptr<PVPMatchCompleteResponse>& answer)
    {
        matchResponse = answer;
        if (answer && answer->Result) {
            decidedByOpponent = win != (*answer->Result == 1);
            win = *answer->Result == 1;
        }
        if (answer && answer->OpponentStars)
            opponentStars = *answer->OpponentStars;
        TrophyDelta = answer ? answer->TrophyDelta : 0;
        StarsReceived = answer ? answer->StarsReceived : 0;
    }

    Ptr<PVPInfo> oldPvpInfo;
    bool win = false;
    /// The opponent's battle ended first and decided the match otherwise than the battle here.
    bool decidedByOpponent = false;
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
