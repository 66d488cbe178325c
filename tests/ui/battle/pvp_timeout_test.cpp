/*
 * Drives the PvP turn countdown with simulated time and checks the number on display and how often
 * the callback ran, also while the app is minimised.
 */
#include "client/data/constants/template_paths.h"
#include "engine/input/input.h"
#include "tests/support/window_test.h"
#include "ui/battle/widgets/pvp_timeout_controller.h"

namespace {

class TurnCountdown : public WindowTest {
protected:
    void Start(float remainder)
    {
        Countdown->StartTimer(remainder, [this] { ++Finished; });
    }

    // Time runs between the two events, so it passes while the app is minimised.
    static void GoAway(double seconds)
    {
        Input::Post({.Type = platform::InputEvent::Kind::Minimized});
        RunFor(seconds);
        Input::Post({.Type = platform::InputEvent::Kind::Restored});
    }

    Ref<PVPTimeoutController> Countdown = Place<PVPTimeoutController>(
        fmt::format("use: ui_bundle/{}", ConstantsManager::CM::PVP_TURN_TIMEOUT_TEMPLATE));
    int Finished = 0;
};

TEST_F(TurnCountdown, CountsTheSecondsThatAreLeftAndCallsBackUnlessStopped)
{
    Start(2.7f);
    RunFor(0.5);
    // Seconds are rounded up: after 0.5 of 2.7 seconds 2.2 remain, shown as "3", then 1.2 as "2"
    // and 0.2 as "1". The next second runs out and triggers the callback.
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_EQ(TextOf("TimeoutNumber"), number);
        EXPECT_EQ(Finished, 0);
        RunFor(1);
    }
    EXPECT_EQ(Finished, 1);
    EXPECT_FALSE(IsVisible("TimeoutNumber"));

    Start(0);
    Countdown->StopTimer();
    RunFor(6);
    EXPECT_EQ(Finished, 1);

    Start(5);
    EXPECT_EQ(Finished, 2);
}

TEST_F(TurnCountdown, TimeInTheBackgroundCounts)
{
    Start(2);
    GoAway(1.5);
    RunFor(0.5);
    EXPECT_EQ(TextOf("TimeoutNumber"), "1");

    Start(2);
    // Four seconds away outlast the two that were left, and the callback must have run by the time
    // GoAway returns.
    GoAway(4);
    EXPECT_EQ(Finished, 1);
}

}  // namespace
