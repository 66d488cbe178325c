#include "tests/support/peer.h"

#include <gtest/gtest.h>

namespace {

/// `zanth-drive` with its built-in sandbox, whose clock runs ahead of the machine's while it plays.
class DrivenClock : public testing::Test {
protected:
    DrivenClock()
        : Game(ChildProcess::OwnProgram("zanth-drive"), "")
    {
    }

    /// Shuts the windows that greet the player in the village.
    void Arrive()
    {
        Game.Do("wait Energy/Face/Amount 30");
        Game.Do("run 5");
        for (int windows = 0; windows < 4 && Game.Has("PopupLayer"); ++windows) {
            Game.Do("back");
            Game.Do("run 2");
        }
    }

    Peer Game;
};

TEST_F(DrivenClock, EnergyThatRefilledDuringPlayIsStillFullAfterTheGameIsKilled)
{
    Arrive();
    // A battle begun and left spends the energy for it.
    for (const char* command : {"tap GateButton", "run 3", "tap Chapter1/Button", "run 5",
             "tap \"node_1_1 - Battle/NodeButton\"", "run 2", "tap NextButton", "run 2", "tap FightButton", "run 10",
             "back", "run 2", "tap LeaveButton", "run 2", "tap First", "run 10"})
        Game.Do(command);
    Arrive();
    ASSERT_FALSE(Game.Shows("30/30"));

    // Half an hour of game time, which passes in moments.
    Game.Do("fps 2");
    Game.Do("run 1800");
    Game.Do("fps 30");
    Game.Do("run 2");
    ASSERT_TRUE(Game.Shows("30/30"));

    Game.Restart();
    Arrive();
    EXPECT_TRUE(Game.Shows("30/30"));
    EXPECT_TRUE(Game.Quit());
}

}  // namespace
