/*
 * Steps a simulated clock by hand to check when alarms ring and when time may pass, then checks
 * how dates are read and written. Clock is static and shared, so the two clock tests each call
 * Simulate before anything else.
 */
#include "base/clock.h"

#include "base/error.h"
#include "tests/support/expected_error.h"

#include <gtest/gtest.h>

#include <thread>

namespace base {
namespace {

TEST(Clock, RingsAlarmsInOrderOfTime)
{
    Clock::Simulate(DateTime(2024, 2, 28, 23, 59, 59));
    const ExpectedError error("broken alarm");
    std::string rung;
    Clock::SetAlarm(2, [&] { rung += 'b'; });
    // Rings between the other two and throws. The expected "ab" shows that a failing alarm does
    // not stop the one due at 2.
    Clock::SetAlarm(1.5, [] { throw Error("broken alarm"); });
    Clock::SetAlarm(1, [&] {
        rung += 'a';
        // A zero delay set while an alarm rings waits for the next Advance: "ab" at 2 seconds,
        // "abc" after Advance(0).
        Clock::SetAlarm(0, [&] { rung += 'c'; });
    });
    EXPECT_TRUE(Clock::CancelAlarm(Clock::SetAlarm(1, [&] { rung += 'x'; })));

    Clock::Advance(0.9);
    EXPECT_EQ(rung, "");
    Clock::Advance(1.1);
    EXPECT_EQ(rung, "ab");
    Clock::Advance(0);
    EXPECT_EQ(rung, "abc");
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2024-02-29T00:00:01.000Z");
}

TEST(Clock, StandsStillWhileWorkIsInFlight)
{
    Clock::Simulate();
    double seenByWorker = -1;
    // The capture takes the hold on the test's own thread. Taken inside the worker, it could come
    // after Advance had already moved the time to 5.
    std::jthread worker([&, hold = Clock::HoldForWork()]() mutable {
        for (int i = 0; i < 1000; ++i)
            seenByWorker = Clock::Seconds();
        hold.reset();
    });
    Clock::Advance(5);
    EXPECT_EQ(seenByWorker, 0);
    EXPECT_EQ(Clock::Seconds(), 5);
}

TEST(DateTime, ReadsAndWritesDates)
{
    const DateTime moment = DateTime::Parse("2024-03-09T18:35:07.2509+01:30").value();
    // 18:35:07 at +01:30 is 17:05:07 UTC, and the fraction .2509 is cut to 250 milliseconds.
    EXPECT_EQ(moment.UnixMilliseconds(), 1710003907250);
    EXPECT_EQ(moment.ToText("F"), "Saturday, March 9, 2024 5:05:07 PM");
    EXPECT_EQ(moment.ToText("'day' dd MMM"), "day 09 Mar");
    EXPECT_EQ(moment.DayOfYear(), 69);
    EXPECT_EQ(DateTime::Parse("2024-03-09"), moment.Date());
    EXPECT_EQ(DateTime::FromUnixSeconds(-0.5).ToIso(), "1969-12-31T23:59:59.500Z");
    for (const char* text : {"", "2023-02-29", "2024-3-9", "2024-03-09T25:00", "2024-03-09T10:00:00Zx"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

}  // namespace
}  // namespace base
