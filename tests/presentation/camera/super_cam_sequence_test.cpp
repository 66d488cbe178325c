/*
 * Feeds small templates in text form through loading, copying and evaluation, and also loads
 * sequences the game itself uses. A template keeps the groups it was written with, while the
 * created copy has a full set of valid ones. Key times are in seconds, whereas evaluation takes a
 * fraction together with the duration.
 */
#include "presentation/camera/super_cam_ui_settings.h"
#include "tests/presentation/camera/camera_test.h"
#include "tests/support/expected_error.h"

namespace {

using namespace SuperCamUtility;
using SuperCamSequenceTest = SuperCamTest;

TEST_F(SuperCamSequenceTest, InvalidGroupsAreReplacedByEmptyOnesInTheCopyOnly)
{
    const Ref<SuperCamSequence> sequence
        = Create("odd", "Duration: 0, CurveGroups: {Roll: [1, 2, 3], Zoom: 2, FOV: 40}");

    EXPECT_EQ(sequence->Duration(), 0.01f);
    EXPECT_EQ(sequence->CurveGroups().size(), 18u);
    // Roll takes one value, not three, and Zoom is no known group. The copy's Roll is therefore an
    // empty group, which gives zero.
    EXPECT_EQ(sequence->RollGroup().EvaluateToVector3(0.5f, 1), Vec3());
    EXPECT_EQ(sequence->FOVGroup().EvaluateToVector3(0.5f, 1), Vec3(40, 0, 0));
    EXPECT_EQ(LoadSequence("odd")->CurveGroups().size(), 3u);
    EXPECT_EQ(LoadAndCreateSequence("odd", nullptr), sequence);
}

TEST_F(SuperCamSequenceTest, ACurveFollowsItsKeysBySecondsAndHoldsItsEnds)
{
    const Ref<SuperCamSequence> sequence
        = Create("keys", "CurveGroups: {Roll: {0.5: 10, 1 linear: 20, 3: 0}, FOV: {0 constant: 5, 2: 9}}");
    const std::pair<float, float> cases[] = {{0, 10}, {0.5f, 10}, {0.75f, 15}, {1, 20}, {1.5f, 15}, {3, 0}, {9, 0}};
    for (const float duration : {4.0f, 2.0f}) {
        // A given second must give the same value at either duration. At a duration of 2 the last
        // two cases lie past the end, at fractions 1.5 and 4.5.
        for (const auto& [seconds, expected] : cases)
            EXPECT_NEAR(sequence->RollGroup().EvaluateToVector3(seconds / duration, duration).x, expected, 0.05)
                << seconds;
    }
    EXPECT_EQ(sequence->FOVGroup().EvaluateToVector3(0.99f, 2).x, 5);
    EXPECT_EQ(sequence->FOVGroup().EvaluateToVector3(1, 2).x, 9);
}

TEST_F(SuperCamSequenceTest, MalformedKeysAreErrorsWithTheirFile)
{
    int count = 0;
    // In order: a time that is no number, a negative time, an unknown mode, descending times, and
    // keys with different numbers of components.
    for (const std::string keys :
        {"{soon: 1}", "{-1: 1}", "{1 bouncy: 1}", "{2: 1, 1: 1}", "{0: [1, 2, 3], 1: [1, 2]}"}) {
        const std::string name = "bad" + std::to_string(++count);
        const ExpectedError error(name + ".yaml:1");
        EXPECT_FALSE(Create(name, "CurveGroups: {Move: " + keys + "}")) << keys;
    }
}

TEST(SuperCamSequence, FramesAndNames)
{
    EXPECT_EQ(TimeToFrame(0.5f), 15);
    // 15.9 frames are cut to 15, whereas snapping below takes 0.6 of a frame to a whole one.
    EXPECT_EQ(TimeToFrame(0.53f), 15);
    EXPECT_EQ(SnapTimeToFrame(0.02f, 1), TimePerFrame());
    EXPECT_FLOAT_EQ(SnapTimeToFrame(7, 1), 1);
    EXPECT_EQ(NormalizeTime(-2, 4), 0.5f);
    EXPECT_EQ(SuperCamSequence::GetFriendlyName("Start_FOV_Blend"), "FOV From Start");
    EXPECT_EQ(SuperCamSequence::GetFriendlyName("Foo"), "ERR - NO FID: Foo");
}

TEST_F(SuperCamSequenceTest, TheGamesSequencesHaveNoGroupThatWouldBeDropped)
{
    const List<Ref<SceneObject>> templates = LoadSequencePrefabs();
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(templates.IsEmpty());
    for (const Ref<SceneObject>& object : templates) {
        for (const CurveGroup& group : object->GetComponent<SuperCamSequence>()->CurveGroups())
            EXPECT_TRUE(SuperCamSequence::ValidateGroup(group.Name(), group.Splines().Count()))
                << object->Name() << ": " << group.Name();
    }
}

TEST_F(SuperCamSequenceTest, TheHubGlidesToTheGachaAndCompletes)
{
    const Ref<SuperCamController> rig = SuperCamManager::InitializeCamera(nullptr, "s_hub_idle_default", true);
    RunFor(2);
    const Vec3 hub = rig->LastMove();

    bool arrived = false;
    SuperCamManager::PlaySequence("s_hub_gacha_idle_default", [&] { arrived = true; });
    RunFrames(2);
    // The blend starts from the hub's pose, so after two frames the camera has hardly moved.
    EXPECT_THAT(rig->LastMove(), IsNear(hub, 0.1f));
    RunUntil([&] { return arrived; }, 2);
    EXPECT_GT(engine::Distance(rig->LastMove(), hub), 1);
}

TEST_F(SuperCamSequenceTest, ASplineWithoutAnEditorColourIsWhite)
{
    const CurveGroup roll(SuperCamSequence::ROLL_ID, 1);
    EXPECT_NE(GetUISettings()->GetSplineColor(&roll, 0), Color::White);
    // The group has one spline, so index 1 finds no colour of its own.
    EXPECT_EQ(GetUISettings()->GetSplineColor(&roll, 1), Color::White);
    EXPECT_EQ(GetUISettings()->GetSplineColor(nullptr, 0), Color::White);
}

}  // namespace
