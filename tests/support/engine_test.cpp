/*
 * Gives each test a simulated clock and a fixed random seed, so that runs repeat, and passes frame
 * running on to the engine. Also holds the vector matchers and printers that failure messages use.
 */
#include "tests/support/engine_test.h"

#include "base/clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/random.h"

namespace {

MATCHER_P2(IsWithin, tolerance, expected, "is near " + testing::PrintToString(expected))
{
    return engine::Distance(arg, expected) <= tolerance;
}

}

EngineTest::EngineTest()
{
    base::Clock::Simulate();
    engine::Random::Seed(1);
}

EngineTest::~EngineTest()
{
    // TearDown does not run when a derived fixture's constructor throws, but this destructor does.
    // After an ordinary test it is the second shutdown.
    engine::Shutdown();
}

void EngineTest::TearDown()
{
    engine::Shutdown();
}

void EngineTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        engine::RunFrame();
}

void EngineTest::RunFor(double seconds)
{
    engine::RunFor(seconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& test, double timeoutSeconds)
{
    const bool happened = engine::RunUntil(test, timeoutSeconds);
    // EXPECT does not stop the test, so a caller that needs the condition must look at the result.
    EXPECT_TRUE(happened) << "Still waiting after " << timeoutSeconds << " seconds of game time";
    return happened;
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance)
{
    return IsWithin(tolerance, expected);
}

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance)
{
    return IsWithin(tolerance, expected);
}

void glm::PrintTo(const vec2& vector, std::ostream* stream)
{
    *stream << '(' << vector.x << ", " << vector.y << ')';
}

void glm::PrintTo(const vec3& vector, std::ostream* stream)
{
    *stream << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}
