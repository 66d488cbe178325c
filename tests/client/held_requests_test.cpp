#include "client/held_requests.h"

#include "base/clock.h"
#include "client/resend_pace.h"

#include <gtest/gtest.h>

namespace QEL::Client {
namespace {

constexpr auto Path = "/campaign/complete";

Ptr<ResponseError> Status(int status)
{
    return New<ResponseError>(ResponseError{.statusCode = status});
}

void Pass(double seconds)
{
    for (double passed = 0; passed < seconds; passed += 0.5)
        base::Clock::Advance(0.5);
}

/// How the held request's path stands when the new session has stood its minute.
struct PathState {
    const char* Name;
    /// Its failures in a row, all at the login.
    int Failures;
    /// Seconds from the login to its going again.
    double GoesAfter;
};

const PathState PathStates[] = {
    {"Answered", 0, HeldRequests::WaitAfterLoginSeconds},
    // 80 s of pace: more than the minute after the login.
    {"FailedFourTimes", 4, 80},
    {"FailedSixTimes", 6, ResendPace::LongestWaitSeconds},
};

class HeldRequest : public testing::TestWithParam<PathState> {};

TEST_P(HeldRequest, GoesOnceTheSessionHasStoodAndThePaceLetsItsPathGo)
{
    base::Clock::Simulate();
    ResendPace pace;
    HeldRequests held(&pace);
    int dues = 0;
    held.Hold("1-100", Path);
    for (int failure = 0; failure < GetParam().Failures; ++failure)
        pace.OnEnded(Path, Status(420));
    held.OnLogin([&] { ++dues; });

    Pass(GetParam().GoesAfter - 1);
    EXPECT_TRUE(held.IsHeld("1-100"));
    EXPECT_EQ(dues, 0);
    Pass(1.5);
    EXPECT_FALSE(held.IsHeld("1-100"));
    EXPECT_EQ(dues, 1);
    Pass(600);
    EXPECT_EQ(dues, 1);
}

INSTANTIATE_TEST_SUITE_P(
    , HeldRequest, testing::ValuesIn(PathStates), [](const auto& info) { return info.param.Name; });

TEST(HeldRequests, OneThatThePaceHoldsGoesAtItsPathsAnswerAndNotForALoginThatCameSince)
{
    base::Clock::Simulate();
    ResendPace pace;
    int dues = 0;
    {
        HeldRequests held(&pace);
        held.Hold("1-100", Path);
        for (int failure = 0; failure < 6; ++failure)
            pace.OnEnded(Path, Status(500));
        held.OnLogin([&] { ++dues; });
        Pass(HeldRequests::WaitAfterLoginSeconds + 1);
        ASSERT_TRUE(held.IsHeld("1-100"));
        pace.OnEnded(Path, nullptr);
        EXPECT_FALSE(held.IsHeld("1-100")) << "an answer of its path frees it at once";
        EXPECT_EQ(dues, 1);

        // Held again, with its path failing; a second login comes while the pace still holds it.
        held.Hold("1-200", Path);
        for (int failure = 0; failure < 6; ++failure)
            pace.OnEnded(Path, Status(500));
        held.OnLogin([&] { ++dues; });
        Pass(HeldRequests::WaitAfterLoginSeconds + 1);
        held.OnLogin([&] { dues += 10; });
        Pass(HeldRequests::WaitAfterLoginSeconds - 2);
        pace.OnEnded(Path, nullptr);
        EXPECT_EQ(dues, 1) << "the first login's wait is over, and the second's is not";
        EXPECT_TRUE(held.IsHeld("1-200"));
        Pass(3);
        EXPECT_EQ(dues, 11);
        EXPECT_FALSE(held.IsHeld("1-200"));

        held.Hold("1-300", Path);
        for (int failure = 0; failure < 6; ++failure)
            pace.OnEnded(Path, Status(500));
        held.OnLogin([&] { ++dues; });
        Pass(HeldRequests::WaitAfterLoginSeconds + 1);
        ASSERT_TRUE(held.IsHeld("1-300"));
    }
    // Gone while the pace still held its path: nothing is called when the path is free.
    Pass(400);
    EXPECT_EQ(dues, 11);
}

}  // namespace
}  // namespace QEL::Client
