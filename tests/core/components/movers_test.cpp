/*
 * Checks the components that move or turn an object along a curve. Each test sets one up, runs the
 * clock to a moment that tells the modes apart, mostly partway through a pass, and compares the
 * position or angle. The curve tool also reports completion, so its tests cover how often and when
 * that call comes.
 */
#include "core/components/anim_curve_tool.h"
#include "core/components/linear_curve_animator.h"
#include "core/components/rotate_tween.h"
#include "core/components/transform_helper.h"
#include "engine/scene/time.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Curve;
using MoversTest = EngineTest;

TEST_F(MoversTest, ACurveToolTravelsAsOftenAsAskedThenReturnsAndCompletesOnce)
{
    // A count of 0 still makes one pass.
    for (const auto [count, passes] : {std::pair(0, 1), std::pair(3, 3)}) {
        const Ref<AnimCurveTool> tool = Spawn<AnimCurveTool>();
        tool->Object()->SetLocalPosition({0, 7, 0});
        int completions = 0;
        RunFrames();
        tool->Animate({}, {30, 0, 0}, [&] { ++completions; }, count);

        // Stops halfway through the last pass, where x is 15 of 30. The next 0.7 seconds carry it
        // past the end, and the object returns to where it stood before.
        RunFor(passes - 0.5);
        EXPECT_THAT(tool->Object()->Position(), IsNear(Vec3(15, 0, 0), 3));
        EXPECT_TRUE(tool->IsAnimating());
        RunFor(0.7);
        EXPECT_FALSE(tool->IsAnimating());
        EXPECT_EQ(tool->Object()->Position(), Vec3(0, 7, 0));

        // Stopping a tool that has already finished must not complete it a second time.
        tool->StopAnimation();
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(MoversTest, AStoppedCurveToolCompletesAtOnceAndMayBeRestartedFromTheCompletion)
{
    const Ref<AnimCurveTool> tool = Spawn<AnimCurveTool>();
    bool cameBack = false;
    tool->Animate({}, {1, 0, 0}, [&] {
        // The tool has to count as stopped before it calls back. Otherwise the stop still in
        // progress could cancel the run that starts here.
        EXPECT_FALSE(tool->IsAnimating());
        tool->Animate({1, 0, 0}, {}, [&] { cameBack = true; });
    });
    RunFor(0.5);
    tool->StopAnimation();

    RunUntil([&] { return cameBack; });
    EXPECT_EQ(tool->Object()->Position(), Vec3());
}

TEST_F(MoversTest, ACurveToolWithoutADurationArrivesAtOnceEvenWhileTimeStandsStill)
{
    const Ref<AnimCurveTool> tool = Spawn<AnimCurveTool>();
    tool->Duration = 0;
    engine::Time::SetScale(0);
    RunFrames();
    tool->Animate({}, {3, 0, 0});
    // Checked before a frame runs: with no duration the end is reached inside Animate, so a time
    // scale of 0 cannot hold it up.
    EXPECT_EQ(tool->Object()->Position(), Vec3(3, 0, 0));
    RunFrames(2);
    EXPECT_FALSE(tool->IsAnimating());
}

TEST_F(MoversTest, EachWrapModeOfTheTransformHelperCarriesOnInItsOwnWay)
{
    using enum TransformHelper::WrapMode;
    // Expected places out of 10 shortly after one pass of a second: LOOP has begun again, ONCE is
    // back at the start, PINGPONG is on its way back and CLAMPATEND stays at the end.
    const std::pair<TransformHelper::WrapMode, float> cases[] = {{LOOP, 2}, {ONCE, 0}, {PINGPONG, 8}, {CLAMPATEND, 10}};
    for (const auto& [wrap, expected] : cases) {
        const Ref<TransformHelper> helper = Spawn<TransformHelper>();
        helper->currentRotationType = TransformHelper::RotationType::FANCY;
        helper->endTranslation = helper->endRotationVector = {10, 0, 0};
        helper->translationCurve = helper->fancyRotationCurve = Curve::Linear(0, 0, 1, 1);
        helper->translateWrapMode = helper->curveWrapMode = wrap;

        RunFor(1.25);
        EXPECT_NEAR(helper->Object()->LocalPosition().x, expected, 0.5) << EnumName(wrap);
        EXPECT_NEAR(helper->Object()->LocalEulerAngles().x, expected, 0.5) << EnumName(wrap);
    }
}

TEST_F(MoversTest, TheCurveAnimatorStartsWhereItWasCreatedAndFollowsItsLoopMode)
{
    using enum LinearCurveAnimator::LoopMode;
    const std::pair<LinearCurveAnimator::LoopMode, float> cases[] = {{NONE, 20}, {LOOP, 12}, {PINGPONG, 18}};
    for (const auto& [mode, expected] : cases) {
        const Ref<SceneObject> object = SceneObject::Create();
        object->SetPosition({10, 0, 0});
        // The component takes its start from the position at this moment, so the object is moved
        // to 10 first. LOOP then gives 12, a fifth of the way from 10 to 20.
        const Ref<LinearCurveAnimator> animator = object->AddComponent<LinearCurveAnimator>();
        animator->endPosition = {20, 0, 0};
        animator->translationCurve = Curve::Linear(0, 0, 1, 1);
        animator->loopMode = mode;

        RunFor(1.25);
        EXPECT_NEAR(object->Position().x, expected, 0.5) << EnumName(mode);
    }
}

TEST_F(MoversTest, TheRotateTweenRepeatsItsCurveEverySecond)
{
    const Ref<RotateTween> tween = Spawn<RotateTween>();
    tween->RotateSpeed = 90;
    tween->Curve = Curve::Linear(0, 1, 1, 0);

    RunFor(2);
    // The curve falls from 1 to 0, so its mean is 0.5 and two seconds at 90 turn by 90 degrees.
    // The turn is negative, which reads as 270.
    EXPECT_NEAR(tween->Object()->LocalEulerAngles().z, 270, 5);
}

}  // namespace
