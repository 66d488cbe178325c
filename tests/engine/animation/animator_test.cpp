/*
 * Runs an Animator over a small controller written in YAML and checks which states it passes
 * through, what it announces and how it poses the objects below it. Parameters and triggers set by
 * a test take effect when frames run. State behaviours and clip events then send "Note" messages
 * to a diary on the same object, whose entries give the order of events. The diary raises its own
 * event during each message, which lets a test change or destroy the animator from inside a
 * callback.
 */
#include "engine/animation/animator.h"

#include "base/type.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "tests/support/engine_test.h"
#include "tests/support/thrown_message.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what its object's animator announces.
class AnimationDiary : public Component {
public:
    // The message and the clip event name this method by a string, so it has to be registered
    // under that name.
    static void Describe(base::Type<AnimationDiary>& type) { type.Method("Note", &AnimationDiary::Note); }

    void Note(const std::string& entry)
    {
        Entries.push_back(entry);
        Noted(entry);
    }

    std::vector<std::string> Entries;
    // Raised while the animator is still inside its callback, which is what the swapping and
    // destroying tests rely on.
    Event<std::string> Noted;
};

// Marks an entry with "+" and an exit with "-". A clip event such as "hit" has no sign, so the
// diary shows where it falls between the two.
class TellDiary : public StateBehaviour {
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int) override
    {
        animator->SendMessage("Note", "+" + state.Name);
    }
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int) override
    {
        animator->SendMessage("Note", "-" + state.Name);
    }
};
// The controller asks for this behaviour by name, in its `behaviours` list.
REGISTER_TYPE(TellDiary);

Ptr<AnimatorController> ControllerOf(std::string_view yaml)
{
    return AnimatorController::FromJson(base::Json::ParseYaml(yaml, "test.yaml"));
}

// Conditions under `when` are tried in order: with charge and jump both set, the one for run fails
// and leap is taken. A trigger with a state's name enters that state without being listed. The
// second layer starts with weight 0, so it does not show at first.
constexpr std::string_view Fighter = R"(
behaviours: [TellDiary]
any: {health < 0: dead}
states:
  idle: {length: 1, wrap: loop, Arm: {move.y: 1}, when: {charge and not jump: run, charge: leap}}
  run: {length: 1, wrap: loop, rootMotion: [0, 0, 3], Arm: {move.y: 2}, when: {not charge: idle 0.5}}
  leap: {length: 0.01, then: strike}
  strike: {length: 0.5, events: {0.25: {Note: hit}}, Arm: {move.x: [0, 4]}, then: idle}
  dead: {locked: true}
layers:
  - {weight: 0, states: {open: {}, Blink: {length: 1, Eye: {grow.y: 0}, then: open}}}
)";

class AnimatorTest : public EngineTest {
protected:
    // The members below are built first, so Arm and Eye exist when the controller arrives. One
    // frame enters idle, and clearing the diary drops that entry, so a test begins with idle
    // current and no entries.
    AnimatorTest()
    {
        animator->SetController(ControllerOf(Fighter));
        RunFrames();
        diary->Entries.clear();
    }

    Ref<Animator> animator = Spawn<Animator>();
    Ref<AnimationDiary> diary = animator->AddComponent<AnimationDiary>();
    // Arm hangs below Chest, while the clips say just `Arm`: a track finds its target deeper down
    // by name.
    Ref<SceneObject> arm = SceneObject::Create("Arm", SceneObject::Create("Chest", animator->Object()));
    Ref<SceneObject> eye = SceneObject::Create("Eye", animator->Object());
};

TEST_F(AnimatorTest, ATriggerEntersItsStateWhichSendsItsEventsAndLeavesAtItsEnd)
{
    // Setting the trigger changes nothing yet. The next frame enters strike and uses the trigger
    // up.
    animator->SetTrigger("strike");
    EXPECT_TRUE(animator->IsInState("idle"));
    RunFrames();
    EXPECT_FALSE(animator->GetBool("strike"));
    EXPECT_FLOAT_EQ(animator->CurrentState().Length, 0.5f);

    // Strike is over after 0.5 of these 0.6 seconds. Idle keys only y of the arm, so x must return
    // to its rest value of 0 and not stay where strike moved it.
    RunFor(0.6);
    EXPECT_THAT(diary->Entries, ElementsAre("-idle", "+strike", "hit", "-strike", "+idle"));
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(AnimatorTest, EveryStateIsCurrentForAFrameEvenAtTripleSpeed)
{
    // Time runs 300 times as fast, so the half second of strike passes in 1/600 second. A state
    // still stays current for one frame and is not skipped.
    Time::SetScale(3);
    animator->Speed = 100;
    animator->SetBool("jump", true);
    animator->SetTrigger("charge");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        seen.push_back(animator->CurrentState().Name);
    }
    EXPECT_THAT(seen, ElementsAre("leap", "strike", "idle"));
}

TEST_F(AnimatorTest, ABlendMixesBothPosesAndLatchesTriggersUntilItEnds)
{
    animator->SetBool("charge", true);
    RunFrames();
    animator->SetBool("charge", false);
    RunFrames();
    // Set in the middle of the blend, the trigger waits; strike is entered only after the blend
    // has ended.
    animator->SetTrigger("strike");
    RunFor(0.2);
    EXPECT_EQ(animator->CurrentState().Name, "run");
    EXPECT_EQ(animator->NextState().Name, "idle");
    // The blend from run (y 2) to idle (y 1) takes 0.5 seconds. After 0.2 it is 40% done: 2 - 0.4
    // = 1.6.
    EXPECT_NEAR(arm->LocalPosition().y, 1.6f, 0.01f);

    RunFor(0.4);
    // The next state enters when the blend starts, and the old one exits when it ends, hence
    // "+idle" before "-run".
    EXPECT_THAT(diary->Entries, ElementsAre("-idle", "+run", "+idle", "-run", "-idle", "+strike"));
}

TEST_F(AnimatorTest, AnAnyStateConditionThatStaysTrueEntersOnceAndALockedStateIgnoresTriggers)
{
    animator->SetFloat("health", -1);
    RunFrames(3);
    animator->SetTrigger("strike");
    RunFrames(3);
    EXPECT_THAT(diary->Entries, ElementsAre("-idle", "+dead"));
    // Ignored is not used up: the trigger stays set while the locked state is current.
    EXPECT_TRUE(animator->GetBool("strike"));
    EXPECT_EQ(arm->LocalPosition().y, 1) << "A state without a clip holds the pose that it found.";
}

TEST_F(AnimatorTest, AClipSwappedInsideTheEnterCallbackPlaysWithoutASecondEnter)
{
    const Ptr<AnimationClip> slam = AnimationClip::FromJson(base::Json::ParseYaml("{length: 2, Arm: {move.z: 7}}", ""));
    diary->Noted.Add(diary, [&](const std::string& entry) {
        if (entry != "+strike")
            return;
        // The new controller wraps the current one, so the override stays out of the shared base,
        // whose strike clip keeps its 0.5 seconds.
        const Ptr<AnimatorController> swapped = New<AnimatorController>(animator->Controller());
        swapped->SetOverride("strike", slam);
        animator->SetController(swapped);
        // Poses the object with the new clip at once, without waiting for the next frame.
        animator->Refresh();
        EXPECT_EQ(arm->LocalPosition().z, 7);
    });
    animator->SetTrigger("strike");
    // Slam lasts 2 seconds, so strike is still current after 1.5. With its own clip of 0.5 it
    // would have been left by now.
    RunFor(1.5);
    EXPECT_THAT(diary->Entries, ElementsAre("-idle", "+strike"));
    EXPECT_EQ(animator->Controller()->Base()->ClipFor("strike")->Length, 0.5f);
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndRootMotionFollowsTheFacing)
{
    Vec3 travelled;
    // The listener only adds up the steps. It does not move the object, which is still at the
    // origin at the end.
    animator->Moved.Add(diary, [&] { travelled += animator->DeltaPosition(); });
    animator->Object()->SetEulerAngles({0, 90, 0});
    animator->Play("run");
    // Without charge, run would go over to idle on its own condition.
    animator->SetBool("charge", true);
    RunFor(1);
    animator->Speed = 0;
    RunFor(1);
    // One second of run moves 3 along z, and the turn of 90 degrees about y makes that x. The
    // second with speed 0 adds nothing.
    EXPECT_THAT(travelled, IsNear(Vec3(3, 0, 0), 0.01f));
    EXPECT_EQ(animator->Object()->Position(), Vec3());
}

TEST_F(AnimatorTest, ASecondLayerShowsByItsWeight)
{
    animator->Play("Blink", 1);
    RunFrames();
    EXPECT_EQ(eye->LocalScale().y, 1);
    // Blink takes the eye's y scale from 1 to 0, so half the weight leaves 0.5. The first layer
    // remains in idle throughout.
    animator->SetLayerWeight(1, 0.5f);
    RunFrames();
    EXPECT_EQ(eye->LocalScale().y, 0.5f);
    EXPECT_TRUE(animator->IsInState("idle"));
}

TEST_F(AnimatorTest, ACallbackMayDeactivateOrDestroyTheObject)
{
    diary->Noted.Add(diary, [&](const std::string& entry) {
        if (entry == "hit")
            animator->Object()->SetActive(false);
        if (entry == "+dead")
            DestroyImmediate(animator->Object());
    });
    animator->SetTrigger("strike");
    RunFor(0.4);
    // Strike was cut off at its event after 0.25 seconds. Once active again, the animator begins
    // anew in idle and does not resume strike.
    animator->Object()->SetActive(true);
    EXPECT_TRUE(animator->IsInState("idle"));

    animator->SetTrigger("dead");
    RunFrames(2);
    // The object went away inside the enter callback. The reference then tests false, and the
    // animator must not touch itself after that callback.
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, ATemplateNamesAnOverrideControllerWhoseClipsAreFiles)
{
    ContentIndex::Add("Rest.clip.yaml", "{length: 1, .: {scale: 2}}");
    // Slouch takes everything from rest and replaces y alone, so the scale becomes (2, 1, 2).
    ContentIndex::Add("Slouch.clip.yaml", "{use: rest, .: {scale.y: 1}}");
    ContentIndex::Add("actor.controller.yaml", "idle: rest");
    // The `clips` map goes by the name of the clip to replace, not by the state that plays it.
    ContentIndex::Add("troll.yaml", "Animator: {controller: {use: actor, clips: {Rest: slouch}}}");
    const Ref<Animator> troll = Instantiate<Animator>("troll");
    RunFrames();
    EXPECT_EQ(troll->Object()->LocalScale(), Vec3(2, 1, 2));
    EXPECT_EQ(troll->Controller()->Overrides()[0].Replacement->Name, "Slouch");
}

TEST(AnimatorController, AMistakeIsReportedWithItsPlace)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a: {then: b}", "test.yaml:1: there is no state 'b'"},
        {"a: {when: {x = 1: a}}", "'x = 1' is not a condition"},
        {"a: {lenght: 1}", "'lenght' is neither a setting"},
        {"a: {.: {scale: {1 wobble: 2}}}", "is not a time with an optional easing"},
        {"{states: {a: {}}, behaviours: [Nobody]}", "'Nobody' is not a state behaviour"},
        {"{use: {a: {length: 1}}, clips: {b: {length: 2}}}", "has no clip 'b'"},
    };
    // Parsing alone must throw; no animator is involved. The messages are compared in part, as
    // only the first case spells out file and line.
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT(ThrownMessage([&] { ControllerOf(yaml); }), HasSubstr(message));
}

}  // namespace
