/*
 * Follows sequences from start to end through the static manager, with a diary that hears its
 * events and also notes completion callbacks. The order of these entries is the main evidence, so
 * tests run the game for a given time and then compare one line of text. The rig is made before
 * the diary is registered, hence no entry for the first idle sequence. Further tests cover the
 * rig's life, the target lists and calls without a manager.
 */
#include "base/text.h"
#include "engine/render/lens_flare_batch.h"
#include "tests/presentation/camera/camera_test.h"
#include "tests/support/expected_error.h"

namespace {

using enum SuperCamCommon::PlayerTypes;
using testing::ElementsAre;
using Manager = SuperCamManager;

class CameraDiary : public Component, public ISuperCamListener {
public:
    void OnSuperCamEvent(const SuperCamEventArgs& args) override
    {
        Entries.Add(
            (args.EventType == CameraEvents::ON_SEQUENCE_STARTED ? "+" : "-") + args.Sequence->Object()->Name());
    }

    // Empties the diary, so a later call shows just what came since this one.
    std::string Take() { return base::Join(std::exchange(Entries, {}), " "); }

    List<std::string> Entries;
};

// Waits for the idle sequence and then plays the named one. The name is taken by value because the
// routine outlives the call that made it.
Routine PlayOnceIdle(std::string name)
{
    co_await Until(Manager::PlayingIdle);
    Manager::PlaySequence(name);
}

class SuperCamManagerTest : public SuperCamTest {
protected:
    SuperCamManagerTest()
    {
        Define("idle", "Duration: 1, Looping: true, CurveGroups: {Move: [0, 0, -10]}");
        Define("shot", "Duration: 1, CurveGroups: {Move: [4, 0, -10]}");
        Define("hold", "Duration: 1, HoldOnFinish: true, CurveGroups: {Move: {0: [0, 0, -10], 1: [0, 6, -10]}}");
        rig = Manager::InitializeCamera(nullptr, "idle", true);
        Manager::RegisterForEvents(diary);
        // A second registration of the same listener must not double the entries.
        Manager::RegisterForEvents(diary);
        RunFrames();
    }

    Ref<SuperCamController> rig;
    Ref<CameraDiary> diary = Spawn<CameraDiary>();
    Manager::Completion note = [this] { diary->Entries.Add("done"); };
};

TEST_F(SuperCamManagerTest, AShotCompletesIsDestroyedAndGivesWayToTheIdleSequence)
{
    Manager::PlaySequence("shot", note);
    RunFor(0.7);
    EXPECT_THAT(rig->Object()->Position(), IsNear(Vec3(4, 0, -10)));
    EXPECT_NEAR(Manager::RemainingPlayTime(), 0.3, 0.05);
    EXPECT_FALSE(Manager::PlayingIdle());

    RunFor(3);
    // The callback comes before the end event, and the idle sequence starts after both.
    EXPECT_EQ(diary->Take(), "+shot done -shot +idle");
    EXPECT_FALSE(SceneObject::Find("shot"));
    EXPECT_TRUE(Manager::PlayingIdle());
    EXPECT_THAT(rig->Object()->Position(), IsNear(Vec3(0, 0, -10)));
}

TEST_F(SuperCamManagerTest, AReplacedSequenceIsNeverCompletedAndAHeldOneOnlyOnceUntilStopped)
{
    Manager::PlaySequence("shot", note);
    Manager::PlaySequence("hold");
    RunFor(3);
    // The replaced shot leaves neither its callback's entry nor an end event. The held sequence
    // reports its end once, while its last pose stays.
    EXPECT_EQ(diary->Take(), "+shot +hold -hold");
    EXPECT_TRUE(Manager::SequenceComplete());
    EXPECT_EQ(Manager::RemainingPlayTime(), 0);

    Manager::StopSequence();
    Manager::StopSequence();
    RunFor(1);
    // The first stop ends the held sequence once more, and the second finds nothing to end. No
    // idle sequence follows, so the pose remains.
    EXPECT_EQ(diary->Take(), "-hold");
    EXPECT_THAT(rig->Object()->Position(), IsNear(Vec3(0, 6, -10)));
}

TEST_F(SuperCamManagerTest, ASequenceThatItsCallbackMakesIdleIsKeptAndStartsAgain)
{
    Manager::PlaySequence("shot", [] { Manager::SetIdleSequence("shot", false); });
    RunFor(2.5);
    // At a duration of 1 second, 2.5 seconds hold two full runs and the start of a third.
    EXPECT_EQ(diary->Take(), "+shot -shot +shot -shot +shot");
}

TEST_F(SuperCamManagerTest, ASequenceStartedFromACallbackPlaysWithItsOwnCallback)
{
    Manager::PlaySequence("shot", [this] { Manager::PlaySequence("hold", note); });
    RunFor(3);
    // The new sequence starts inside the callback, before the old one's end event. Its own
    // callback must survive the clearing away of the old one.
    EXPECT_EQ(diary->Take(), "+shot +hold -shot done -hold");
}

TEST_F(SuperCamManagerTest, AShotThatIsPlayedAgainInTheFrameOfItsEndStillRunsThrough)
{
    Manager::PlaySequence("shot");
    diary->StartRoutine(PlayOnceIdle("shot"));
    RunFor(3);
    // The first instance is being given up when a second run of the same name is asked for. A run
    // cut short would lack its "-shot".
    EXPECT_EQ(diary->Take(), "+shot -shot +idle +shot -shot +idle");
}

TEST_F(SuperCamManagerTest, WhatCannotBePlayedIsReportedAndChangesNothing)
{
    const ExpectedError empty("Could not play sequence that is empty string!");
    const ExpectedError missing("Could not play sequence that is null!");
    Manager::PlaySequence("");
    Manager::PlaySequence("unknown");
    EXPECT_TRUE(Manager::PlayingIdle());

    const ExpectedError idle("Could not play sequence: unknown");
    Manager::SetIdleSequence("unknown", true);
    EXPECT_EQ(diary->Take(), "");
}

TEST_F(SuperCamManagerTest, ARigIsKeptUntilDestroyedAndTheNextOneStartsWithoutABlend)
{
    EXPECT_EQ(Manager::InitializeCamera(SceneObject::Create(), "shot", false), rig);
    EXPECT_TRUE(Manager::UseGlobalSettings());
    const Ref<engine::LensFlareBatch> batch = rig->GetComponentInChildren<engine::LensFlareBatch>();
    EXPECT_EQ(batch->GameCamera, rig->GetComponent<engine::Camera>());
    EXPECT_EQ(batch->FlareCamera, batch->Object()->Parent()->GetComponent<engine::Camera>());
    EXPECT_NE(batch->FlareCamera, batch->GameCamera);
    Manager::ToggleLensFlare(false);
    EXPECT_FALSE(batch->IsEnabled());
    EXPECT_FALSE(batch->FlareCamera->IsEnabled());
    Manager::ToggleLensFlare(true);
    EXPECT_TRUE(batch->IsEnabled() && batch->FlareCamera->IsEnabled());

    SuperCamUtility::DestroySuperCam();
    RunFrames();
    const Ref<SceneObject> stage = SceneObject::Create();
    stage->SetPosition({100, 0, 0});
    rig = Manager::InitializeCamera(stage, "idle", false);
    Manager::PlaySequence("shot");
    RunFrames();
    // The stage's 100 plus 4, without delay: a new rig has no last pose to ease from.
    EXPECT_THAT(rig->Object()->Position(), IsNear(Vec3(104, 0, -10)));
}

TEST_F(SuperCamManagerTest, EachSideHoldsATargetOnce)
{
    const Ref<SceneObject> hero = Actor({});
    const Ref<SceneObject> ally = Actor({});
    const ExpectedError bare("Actor is missing camera target component! Rock");
    Manager::InitTargets({hero, nullptr}, {SceneObject::Create("Rock")});
    // With the last flag off the list is not cleared: the ally joins behind the hero, who is not
    // entered again.
    Manager::SetTargets({ally, hero}, PLAYER, false);
    Manager::AddTarget(hero);
    EXPECT_THAT(SuperCamUtility::GetCameraTargetsGameObjects(PLAYER), ElementsAre(hero->Child(0), ally->Child(0)));

    Manager::RemoveTarget(hero);
    EXPECT_THAT(Manager::PlayerTargets(), ElementsAre(ally->GetComponent<SuperCamTarget>()));

    const ExpectedError boneless("Could not find target bone reference for: Slime. Using default gameObject!");
    const Ref<SceneObject> slime = Spawn<SuperCamTarget>("Slime")->Object();
    Manager::ClearTargets();
    // Added without a side, this actor lands among the opponents, and its own object stands in for
    // the bone.
    Manager::AddTarget(slime);
    EXPECT_THAT(Manager::PlayerTargets(), testing::IsEmpty());
    EXPECT_THAT(SuperCamUtility::GetCameraTargetsGameObjects(OPPONENT), ElementsAre(slime));
}

TEST_F(SuperCamManagerTest, WithoutAManagerNothingHappens)
{
    // Destroyed at once and not at the end of the frame, so the calls below already find no
    // manager.
    engine::DestroyImmediate(manager);
    Manager::PlaySequence("shot", note);
    Manager::StopSequence();
    Manager::InitTargets({Actor({})}, {});
    EXPECT_FALSE(Manager::InitializeCamera(nullptr, "idle", true));
    EXPECT_EQ(diary->Take(), "");
}

}  // namespace
