#pragma once

#include "engine/scene/component.h"

#include <gmock/gmock.h>

/// Runs the engine on the simulated clock, at 30 frames a second and with a seeded random source, and shuts it down
/// after the test. The clock stands still while worker jobs or loopback bytes are in flight.
class EngineTest : public testing::Test {
public:
    static void RunFrames(int count = 1);
    static void RunFor(double seconds);
    /// Fails the test, and returns false, when the time runs out first.
    static bool RunUntil(const std::function<bool()>& test, double timeoutSeconds = 60);

    /// A T on an object of its own.
    template<class T>
    static Ref<T> Spawn(std::string name = "Object", const Ref<SceneObject>& parent = {})
    {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }

protected:
    EngineTest();
    ~EngineTest() override;

    /// Shuts down while the members of a derived fixture, which last hooks may use, still exist.
    void TearDown() override;
};

/// For vectors, which rounding keeps from being exactly equal.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);
testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance = 1e-3f);

namespace glm {
void PrintTo(const vec2& vector, std::ostream* stream);
void PrintTo(const vec3& vector, std::ostream* stream);
}
