/*
 * Checks timers and worker jobs against a simulated clock that moves only when a test advances it.
 */
#include "platform/timer.h"

#include "base/clock.h"
#include "base/error.h"
#include "platform/worker.h"
#include "tests/support/expected_error.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Timer, RunsOnceOrUntilCancelled)
{
    base::Clock::Simulate();
    std::string ran;
    const Timer once = Timer::After(2.5, [&] { ran += 'o'; });
    Timer::After(1, [&] { ran += 'x'; }).Cancel();
    Timer repeating;
    repeating = Timer::Every(1, [&] {
        ran += 'r';
        if (ran.size() == 4)
            repeating.Cancel();
    });
    EXPECT_TRUE(once.IsPending());

    for (int frame = 0; frame < 60; ++frame)
        base::Clock::Advance(0.1);
    // Over six seconds the repeating timer adds r at 1 and 2, the single one adds o at 2.5, and
    // the r at 3 makes four letters, at which the timer cancels itself.
    EXPECT_EQ(ran, "rror");
    EXPECT_FALSE(once.IsPending());
}

TEST(Worker, EndsBeforeSimulatedTimeMovesOn)
{
    base::Clock::Simulate();
    const ExpectedError error("job broke");
    double endedAt = -1;
    RunOnWorker([&] {
        RunOnWorker([&] { endedAt = base::Clock::Seconds(); });
        throw base::Error("job broke");
    });
    base::Clock::Advance(1);
    // Even a job started by another job ends before the clock leaves 0.
    EXPECT_EQ(endedAt, 0);
    EXPECT_EQ(error.Count(), 1);
}

}  // namespace
}  // namespace platform
