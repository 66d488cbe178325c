/*
 * Runs the camera rig on small inline sequences and compares its pose, field of view and shake
 * with values worked out by hand. The constructor puts a looping idle sequence on a rig inside a
 * stage. Tests replace it through Play, which eases over from the last pose, or CutTo, which
 * jumps. LastMove and LastLook are in the stage's space, so the stage's offset separates them from
 * world positions.
 */
#include "presentation/camera/shake.h"
#include "tests/presentation/camera/camera_test.h"
#include "tests/support/expected_error.h"

namespace {

using Controller = SuperCamController;

class SuperCamControllerTest : public SuperCamTest {
protected:
    SuperCamControllerTest()
    {
        stage->SetPosition({100, 0, 0});
        Define("idle", "Looping: true, CurveGroups: {Move: [0, 0, -10], FOV: 30}");
        rig = SuperCamManager::InitializeCamera(stage, "idle", true);
        RunFrames();
    }

    void Play(const std::string& fields)
    {
        // Creating a sequence under a name that exists gives back the same instance, so the
        // counter makes a new name for each shot.
        SuperCamManager::PlaySequence(Create("shot" + std::to_string(++shots), fields));
        RunFrames();
    }

    void CutTo(const std::string& groups)
    {
        // Without the interrupt blend the new pose shows at once, and holding keeps the idle
        // sequence from taking over during longer waits.
        Play("OverrideInterruptBlend: true, HoldOnFinish: true, CurveGroups: {" + groups + "}");
    }

    Ref<SceneObject> stage = SceneObject::Create("Stage");
    Ref<Controller> rig;
    int shots = 0;
};

TEST(SuperCamBlending, OneWeightAloneCountsTwiceAndTwoShareInProportion)
{
    const auto blend = [](float a, float b) {
        return Controller::BlendToTwoEndpoints({}, Vec3(100), Vec3(-40), Vec3(a), Vec3(b)).x;
    };
    EXPECT_FLOAT_EQ(blend(0.5f, 0), 25);
    EXPECT_FLOAT_EQ(blend(0, 0.5f), -20);
    // Here each endpoint is first approached by its own weight, to 75 and -10, and the two are
    // mixed by their shares: 56.25 - 2.5 = 53.75.
    EXPECT_FLOAT_EQ(blend(0.75f, 0.25f), 0.75f * 75 + 0.25f * -10);
    EXPECT_FLOAT_EQ(blend(3, 0), 100);
}

TEST_F(SuperCamControllerTest, ASequencesOwnCurvesPlaceAimAndRollTheRigInItsContainer)
{
    CutTo("Move: [-5, 2, 0], Interest: [0, 2, 0], Roll: 90, Add_Move: [1, 0, 0], Player_Move_Blend: 1");

    // The stage's 100, then -5 from Move and 1 from Add_Move. With no targets set, the blend
    // toward the players changes nothing.
    EXPECT_THAT(rig->Object()->Position(), IsNear(Vec3(96, 2, 0)));
    EXPECT_THAT(rig->Object()->Forward(), IsNear(engine::Axis::Right));
    EXPECT_THAT(rig->Object()->Right(), IsNear(engine::Axis::Up));
    EXPECT_EQ(rig->Cam()->FieldOfView, 30) << "A sequence without that curve leaves it alone";
}

TEST_F(SuperCamControllerTest, BlendCurvesPullTowardTheStartAndTheIdleSequence)
{
    CutTo("Move: [8, 0, 0]");
    CutTo("Move: [0, 20, 0], Start_Move_Blend: {0: 1, 0.4: 0}, Move_Blend: {0.6: 0, 1: 1}");
    EXPECT_THAT(rig->LastMove(), IsNear(Vec3(8, 0, 0)));
    // Between 0.4 and 0.6 seconds both blends are 0, and the sequence's own curve shows.
    RunFor(0.5);
    EXPECT_THAT(rig->LastMove(), IsNear(Vec3(0, 20, 0)));
    RunFor(1);
    EXPECT_THAT(rig->LastMove(), IsNear(Vec3(0, 0, -10)));
}

TEST_F(SuperCamControllerTest, TargetCurvesPullTowardTheMiddleOfEachSidesLivingBones)
{
    const Ref<SceneObject> fallen = Actor({0, 50, 0});
    SuperCamManager::InitTargets({Actor({100, 0, -2}), Actor({100, 0, -6}), fallen}, {Actor({100, 2, 8})});
    engine::DestroyImmediate(fallen);

    CutTo("Move: [9, 0, 0], Player_Blend: 1, Opponent_Blend: 1, Opponent_Move_Blend: [0, 0, 0.5]");
    // Bones are 1 above the feet, so in the stage the players' middle is (0, 1, -4) and the
    // opponent is at (0, 3, 8). The look lands halfway. The destroyed actor at height 50 would
    // have lifted it.
    EXPECT_THAT(rig->LastLook(), IsNear(Vec3(0, 2, 2)));
    EXPECT_THAT(rig->LastMove(), IsNear(Vec3(9, 0, 4)));
}

TEST_F(SuperCamControllerTest, AnInterruptionEasesFromTheLastPose)
{
    rig->ActiveCamSettings->InterruptBlendTime = 1;
    Play("Duration: 5, CurveGroups: {Move: [10, 0, -10], FOV: 50}");
    EXPECT_EQ(rig->LastMove().x, 0);

    RunFrames(6);
    // Six frames are 0.2 seconds, where a smoothstep has gone 0.12 - 0.016 = 0.104 of the way,
    // both from 0 to 10 and from 30 to 50.
    EXPECT_NEAR(rig->LastMove().x, 1.04, 0.01);
    EXPECT_NEAR(rig->Cam()->FieldOfView, 32.08, 0.01);
    RunFor(1);
    EXPECT_EQ(rig->LastMove().x, 10);
}

TEST_F(SuperCamControllerTest, TheFieldOfViewFollowsTheScreensShape)
{
    const std::pair<glm::ivec2, float> cases[]
        = {{{1280, 800}, 35}, {{1024, 768}, 40}, {{1280, 720}, 30}, {{1024, 768}, 40}};
    for (const auto& [size, expected] : cases) {
        platform::Screen::SetDisplay(size);
        RunFrames();
        EXPECT_EQ(rig->Cam()->FieldOfView, expected) << size.y;
    }

    CutTo("FOV: 20, Start_FOV_Blend: 1");
    EXPECT_EQ(rig->Cam()->FieldOfView, 50) << "The offset is added to a start value that holds it already";

    const ExpectedError noRatio("Could not find super cam global settings for: RATIO_16_9");
    const ExpectedError noSettings("Cannot update the camera controller without global settings!");
    rig->GetComponent<SuperCamGlobalSettings>()->Settings.RemoveAt(0);
    platform::Screen::SetDisplay({1280, 720});
    RunFrames();
}

TEST_F(SuperCamControllerTest, AValueThatIsNoNumberIsNotApplied)
{
    SuperCamManager::InitTargets({Actor(Vec3(std::nanf("")))}, {});
    CutTo("Move: [1, 2, 3], Player_Move_Blend: 1, FOV: 20");

    // The position keeps the idle pose as a whole, while the field of view still goes through.
    EXPECT_EQ(rig->Object()->LocalPosition(), Vec3(0, 0, -10));
    EXPECT_EQ(rig->Cam()->FieldOfView, 20);
}

TEST_F(SuperCamControllerTest, AShakeMovesTheRigInRealTimeAndDiesDown)
{
    const Ref<Shake> shake = rig->GetComponent<Shake>();
    shake->returnToCentre = false;
    engine::Time::SetScale(0);
    shake->ApplyShake(4, 0.5f, 5, {0.2f, 0.2f, 0.2f});
    const float start = engine::Time::Real();

    float reach = 0.2f;
    // Each cycle lasts 0.95 of the one before: 2.4, 2.28, 2.166 and 2.058 seconds, 8.904 together.
    // Its reach is half as far.
    for (const float cycleEnd : {2.4f, 4.68f, 6.846f}) {
        RunUntil([&] { return engine::Time::Real() - start > cycleEnd; });
        EXPECT_NEAR(engine::Distance(rig->Object()->LocalPosition(), rig->LastMove()), reach, 0.01) << cycleEnd;
        reach /= 2;
    }
    RunUntil([&] { return !shake->IsShaking(); });
    EXPECT_NEAR(engine::Time::Real() - start, 8.904, 0.04);
    RunFrames();
    EXPECT_EQ(rig->Object()->LocalPosition(), rig->LastMove());
}

TEST_F(SuperCamControllerTest, AShakeThatReturnsToTheCentreRunsHalfAsManyCycles)
{
    const Ref<Shake> shake = Spawn<Shake>();
    shake->returnToCentre = true;
    shake->ApplyShake(4, 1, 12, Vec3(1));

    // Full reach comes after half a second, the centre again after about one, and the end within
    // 62 frames.
    RunFrames(15);
    EXPECT_NEAR(engine::Length(shake->finalPos), 1, 0.01);
    RunFrames(14);
    EXPECT_LT(engine::Length(shake->finalPos), 0.1);
    RunFrames(33);
    EXPECT_FALSE(shake->IsShaking());
}

}  // namespace
