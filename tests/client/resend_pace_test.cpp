/*
 * Checks how long a path has to rest after failures, and when the calls that wait for it go. No
 * request is made: the tests report each end through OnEnded, with an error or null, and move a
 * simulated clock by hand. The clock is set to simulation before each pace is built, since the
 * waits are measured on it.
 */
#include "client/resend_pace.h"

#include "base/clock.h"

#include <gtest/gtest.h>

namespace QEL::Client {
namespace {

Ptr<ResponseError> Status(int status)
{
    return New<ResponseError>(ResponseError{.statusCode = status});
}

// Goes in half seconds, so that a wake falls due near its moment and not after one long leap.
// Spans are rounded up to the step: 9.2 would pass 9.5.
void Pass(double seconds)
{
    for (double passed = 0; passed < seconds; passed += 0.5)
        base::Clock::Advance(0.5);
}

TEST(ResendPace, EachFailureInARowDoublesTheWaitUpToFiveMinutes)
{
    base::Clock::Simulate();
    ResendPace pace;
    std::vector<double> waits;
    // No time passes between the failures, so what is left is the whole wait. It doubles from 10;
    // the sixth would be 320 and is held at 300, and two more show that it stays there.
    for (int failure = 0; failure < 8; ++failure) {
        pace.OnEnded("/campaign/complete", Status(500));
        waits.push_back(pace.SecondsLeft("/campaign/complete"));
    }
    EXPECT_EQ(waits, (std::vector<double>{10, 20, 40, 80, 160, 300, 300, 300}));
    EXPECT_EQ(pace.Failures("/campaign/complete"), 8);
    EXPECT_TRUE(pace.MayResend("/gifts")) << "each path keeps its own pace";
}

TEST(ResendPace, WhatEndsAPathsFailuresAndWhatCountsAsOne)
{
    struct Case {
        const char* Name;
        Ptr<ResponseError> Error;
        bool Fails;
    };
    const Case cases[] = {
        {"taken", nullptr, false},
        {"refused for good", Status(400), false},
        {"not found", Status(404), false},
        {"token refused", Status(420), true},
        {"maintenance", Status(430), true},
        {"session over", Status(450), true},
        {"server error", Status(500), true},
        {"server unavailable", Status(503), true},
        {"no answer", ResponseError::TimedOut(), true},
        {"no connection", ResponseError::NoConnection(), true},
    };
    for (const Case& c : cases) {
        base::Clock::Simulate();
        ResendPace pace;
        // Gives the second end something to clear: a failure brings the count to 2, while any real
        // answer, even a refusal for good, brings it to 0.
        pace.OnEnded("/p", Status(500));
        pace.OnEnded("/p", c.Error);
        EXPECT_EQ(pace.Failures("/p"), c.Fails ? 2 : 0) << c.Name;
        EXPECT_EQ(pace.MayResend("/p"), !c.Fails) << c.Name;
    }
}

TEST(ResendPace, WhatWaitsGoesOnceThePathIsFreeOrAnswered)
{
    base::Clock::Simulate();
    ResendPace pace;
    int calls = 0;
    pace.WhenFree("/p", [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "a free path goes at once";

    pace.OnEnded("/p", Status(503));
    pace.WhenFree("/p", [&] { ++calls; });
    pace.WhenFree("/p", [&] { ++calls; });
    Pass(9);
    EXPECT_EQ(calls, 1);
    Pass(1.5);
    EXPECT_EQ(calls, 3) << "both go once its ten seconds are over";

    // The second failure in a row, since a wait that runs out does not clear the count: 20 s. The
    // third, 5 s later, makes it 40 from then on, so after 30 more the first moment has passed and
    // the call still waits.
    pace.OnEnded("/p", Status(503));
    pace.WhenFree("/p", [&] { ++calls; });
    Pass(5);
    pace.OnEnded("/p", Status(503));
    Pass(30);
    EXPECT_EQ(calls, 3) << "a failure in the meantime moves the moment on, to 40 seconds";
    Pass(10);
    EXPECT_EQ(calls, 4);

    pace.OnEnded("/p", Status(503));
    pace.WhenFree("/p", [&] { ++calls; });
    pace.OnEnded("/p", nullptr);
    EXPECT_EQ(calls, 5) << "an answer frees it at once";

    // The answer above cleared the count, so this wait is 10 s. The call is still missing after
    // 400, so Forget dropped it.
    pace.OnEnded("/p", Status(503));
    pace.WhenFree("/p", [&] { ++calls; });
    pace.Forget();
    Pass(400);
    EXPECT_EQ(calls, 5);
}

TEST(ResendPace, WhatWaitsGoesThoughItsMomentFallsBetweenTwoTicksOfTheClock)
{
    // Seconds on the clock are sums of frame times, which a double does not hold exactly: a wake armed for the
    // seconds left may come a hair before the moment that it was armed for.
    for (const double frame : {1.0 / 30, 1.0 / 10, 1.0 / 60, 0.7}) {
        base::Clock::Simulate();
        ResendPace pace;
        for (int tick = 0; tick < 7; ++tick)
            base::Clock::Advance(frame);
        pace.OnEnded("/p", Status(500));
        // Moves the clock on between the failure and the call, so that the seconds left are a
        // difference of two inexact sums. Even at 0.7 a frame this is 3.5 s, well inside the wait
        // of 10.
        for (int tick = 0; tick < 5; ++tick)
            base::Clock::Advance(frame);
        int calls = 0;
        pace.WhenFree("/p", [&] { ++calls; });
        for (double passed = 0; passed < 11; passed += frame)
            base::Clock::Advance(frame);
        EXPECT_EQ(calls, 1) << "frames of " << frame << " seconds";
    }
}

}  // namespace
}  // namespace QEL::Client
