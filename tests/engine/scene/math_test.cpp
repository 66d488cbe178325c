/*
 * Pins down the conventions of the math helpers with values that can be checked by hand. The tests
 * cover handedness and rotation order, input without a unique answer, written forms of curves and
 * gradients, and the ends of ranges. Curves and gradients are read from YAML through Yaml,
 * evaluated, then written to JSON and read again, which must give an equal object.
 */
#include "base/json.h"
#include "engine/scene/curve.h"
#include "engine/scene/geometry.h"
#include "engine/scene/gradient.h"
#include "engine/scene/random.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

base::Json Yaml(std::string_view text)
{
    return base::Json::ParseYaml(text, "test.yaml");
}

TEST(Math, SpaceIsLeftHandedAndEulerAnglesComeBack)
{
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(-Axis::Up));
    // Fixes the order of turns: roll comes first and takes right to up, which the yaw leaves
    // alone. Yaw first would end at -Forward.
    EXPECT_THAT(Euler(0, 90, 90) * Axis::Right, IsNear(Axis::Up));
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, -Axis::Right, Axis::Up), -90);
    // At a pitch of 90 or 270 yaw and roll turn about the same line, so many pairs give one
    // rotation. Those rows have no roll, the form in which such angles come back. Angles return
    // within 0 to 360, hence 300 and not -60.
    for (const Vec3& angles : {Vec3{}, Vec3{10, 200, 30}, Vec3{300, 45, 270}, Vec3{90, 120, 0}, Vec3{270, 20, 0}})
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05f));
}

TEST(Math, RotationsSurviveDegenerateInput)
{
    // Up and down run along the usual up axis, and a turn to the opposite direction has no single
    // axis; both must still give a proper rotation.
    for (const Vec3& direction : {Vec3{1, 2, 3}, Axis::Up, -Axis::Up, -Axis::Forward}) {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(Normalized(direction)));
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsNear(-direction));
    }
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(RotateTowards({}, {}, 0), Quat{});
    EXPECT_NEAR(Angle(RotateTowards({}, Euler(0, 90, 0), 30), Euler(0, 30, 0)), 0, 1e-3f);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting)
{
    float position = 0;
    // At this speed one step of 1/30 would cover 13.3 and pass the target at 10. The velocity is
    // passed by reference and carries over from frame to frame.
    float velocity = 400;
    for (int frame = 0; frame < 60; ++frame) {
        position = SmoothDamp(position, 10, velocity, 0.3f, 1 / 30.0f);
        EXPECT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-2f);
}

TEST(Math, RaysMeetBoxesAndPlanes)
{
    // The second value is the full size: the box spans 4 to 6 in z, so the ray from the origin
    // enters at 4. A start inside gives 0, one beyond the box gives no hit.
    const Bounds box{{0, 0, 5}, Vec3{2}};
    EXPECT_EQ(box.Hit({}), 4);
    EXPECT_EQ(box.Hit({.origin = {0, 0, 5}}), 0);
    EXPECT_FALSE(box.Hit({.origin = {2, 0, 0}}));
    EXPECT_FALSE(box.Hit({.origin = {0, 0, 7}}));
    EXPECT_EQ(Ray{}.HitPlane({0, 0, 3}, Axis::Forward), 3);
    // This ray lies in the plane itself and still has no hit, as it never crosses it.
    EXPECT_FALSE(Ray{}.HitPlane({}, Axis::Up));
}

TEST(Curve, EveryWrittenFormEvaluatesAndComesBack)
{
    // Each row holds text, time and expected value. Ease at 0.25 gives 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625. The unsorted keys must be put in order of time. For keys from 1 to 2, looping takes
    // 3.25 to 1.25, and ping-pong runs back from 2 and takes 2.25 to 1.75.
    const std::tuple<const char*, float, float> cases[] = {
        {"[]", 0.5f, 0},
        {"0.7", 9, 0.7f},
        {"linear", 0.25f, 0.25f},
        {"linear", -1, 0},
        {"ease", 0.25f, 0.15625f},
        {"ease-in", 0.5f, 0.25f},
        {"[[2, 4, 2, 2], [0, 0, 2, 2]]", 0.5f, 1},
        {"{keys: [[0, 0], [1, 2], [3, 0]], tangents: linear}", 1.5f, 1.5f},
        {"{keys: [[0, 1], [1, 2]], tangents: step}", 0.9f, 1},
        {"{keys: [[1, 0], [2, 1]], tangents: linear, wrap: loop}", 3.25f, 0.25f},
        {"{keys: [[1, 0], [2, 1]], tangents: linear, wrap: ping-pong}", 2.25f, 0.75f},
    };
    for (const auto& [text, time, value] : cases) {
        const Curve curve = Curve::FromJson(Yaml(text));
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << text;
        EXPECT_EQ(Curve::FromJson(curve.ToJson()), curve) << text;
    }
    for (const char* text : {"bouncy", "[[1]]", "{keys: [], warp: loop}"})
        EXPECT_THROW(Curve::FromJson(Yaml(text)), base::JsonError) << text;
}

TEST(Gradient, BlendsBetweenItsStops)
{
    const Gradient even = Gradient::FromJson(Yaml("['#F00', '#00FF00', [0, 0, 1, 0]]"));
    // Stops without positions spread evenly, here 0, 0.5 and 1, so 0.75 is halfway between the
    // last two, alpha included. Stops with positions are sorted, and before the first its colour
    // holds.
    EXPECT_EQ(even.Evaluate(0.75f), (Color{0, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Gradient::FromJson(Yaml("[[0.5, '#000'], [0.2, '#FF800040']]")).Evaluate(0).ToHex(), "#FF800040");
    EXPECT_EQ(Gradient::FromJson(even.ToJson()), even);
    EXPECT_THROW(Gradient::FromJson(Yaml("'#12345'")), base::JsonError);
}

TEST(Random, WholeRangesLeaveOutTheirEnd)
{
    Random::Seed(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(Random::Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    // An empty range has nothing to leave out and returns its start.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}
