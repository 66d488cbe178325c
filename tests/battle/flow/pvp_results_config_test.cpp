/*
 * Checks how the server's answer to a finished match bears on the result worked out locally: each
 * case starts from the same lost battle, parses a JSON answer and hands it to TakeAnswer.
 */
#include "base/json_binding.h"
#include "battle/flow/pvp_results_config.h"
#include "client/services/pvp_records.h"

#include <gtest/gtest.h>

namespace {

TEST(PVPResultsConfig, TheScreenTellsTheResultThatTheServerCounts)
{
    struct Case {
        const char* Answer;
        bool Win;
        int OpponentStars;
        bool DecidedByOpponent;
    };
    // The battle here was lost, the opponent's side taking all three.
    for (const Case& test : {
             // Without a result, or with one that agrees with the loss, the local values stand; a
             // result of 1 turns the loss into a win and the opponent's 3 stars into 1.
             Case{R"({"trophy_delta": 0})", false, 3, false},
             Case{R"({"trophy_delta": 0, "result": 0})", false, 3, false},
             Case{R"({"trophy_delta": 30, "result": 1, "opp_stars": 1})", true, 1, true},
         }) {
        PVPResultsConfig results{.win = false, .opponentStars = 3, .playerStars = 2};
        results.TakeAnswer(base::ParseJson<Ptr<PVPMatchCompleteResponse>>(test.Answer));
        EXPECT_EQ(results.win, test.Win) << test.Answer;
        EXPECT_EQ(results.opponentStars, test.OpponentStars) << test.Answer;
        EXPECT_EQ(results.decidedByOpponent, test.DecidedByOpponent) << test.Answer;
        EXPECT_EQ(results.playerStars, 2) << test.Answer;
    }
}

}  // namespace
