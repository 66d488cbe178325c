/*
 * Times the routines of AnimatorExtension against a small state machine and two clips whose
 * lengths are known. Each routine runs on a host component and reports through a shared
 * completion, and the game time that passed shows which state or clip it waited for. The last test
 * checks the separate TweenHelper by its position after one and two seconds.
 */
#include "core/animator_extension.h"

#include "base/json.h"
#include "core/components/tween_helper.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "tests/support/engine_test.h"

namespace {

using namespace AnimatorExtension;

// The members below are spawned before the constructor's body runs, so the body can already fill
// the animator and the player.
class AnimatorExtensionTest : public EngineTest {
protected:
    AnimatorExtensionTest()
    {
        animator->SetController(engine::AnimatorController::FromJson(Yaml(R"(
            Idle: {length: 0.5, wrap: loop, when: {Glow: Glow}}
            Open: {length: 2, then: Idle}
            Glow: {trigger: false, length: 1, wrap: loop, when: {not Glow: Idle}}
        )")));
        player->AddClip("flash", engine::AnimationClip::FromJson(Yaml("{length: 1}")));
        player->AddClip("spin", engine::AnimationClip::FromJson(Yaml("{length: 1, wrap: loop}")));
        RunFrames();
    }

    static base::Json Yaml(std::string_view text) { return base::Json::ParseYaml(text, "test.yaml"); }

    // The flag is cleared before the start because a routine may complete inside StartRoutine. In
    // that case the result is exactly 0.
    float SecondsToComplete(Routine routine)
    {
        const float start = engine::Time::Now();
        completed = false;
        host->StartRoutine(std::move(routine));
        RunUntil([this] { return completed; });
        return engine::Time::Now() - start;
    }

    Ref<Component> host = Spawn<Component>();
    Ref<engine::Animator> animator = Spawn<engine::Animator>();
    Ref<engine::ClipPlayer> player = Spawn<engine::ClipPlayer>();
    bool completed = false;
    Completion complete = [this] { completed = true; };
};

TEST_F(AnimatorExtensionTest, ACallbackWaitsForTheNamedStateButATimeoutForTheStateBeforeIt)
{
    // Open lasts 2 seconds and is waited out. It then leads back to Idle, where the next line has
    // to begin: its wait is the 0.5 seconds of Idle.
    EXPECT_NEAR(SecondsToComplete(TriggerWithCallback(animator, "Open", complete)), 2, 0.2);
    EXPECT_NEAR(SecondsToComplete(TriggerWithTimeout(animator, "Open", complete)), 0.5, 0.1);
}

TEST_F(AnimatorExtensionTest, ABoolHoldsItsStateForTheGivenTime)
{
    host->StartRoutine(SetBoolForTime(animator, "Glow", 3));
    // The Glow clip is only 1 second long but loops, so completion comes near 3, when the routine
    // above lets go of the bool.
    EXPECT_NEAR(SecondsToComplete(SetBoolWithCallback(animator, "Glow", true, complete)), 3, 0.2);

    animator->SetEnabled(false);
    SetBoolIgnore(animator, "Glow", true);
    EXPECT_FALSE(animator->GetBool("Glow"));
}

TEST_F(AnimatorExtensionTest, OnlyAClipThatEndsIsPlayedAndAwaited)
{
    EXPECT_NEAR(SecondsToComplete(PlayWithCallback(player, complete)), 1, 0.1);
    // A looping clip never ends, so it is not waited for. Like a missing clip or a null player it
    // completes at once, and the caller is not left hanging.
    EXPECT_EQ(SecondsToComplete(PlayWithCallback(player, "spin", complete)), 0);
    EXPECT_EQ(SecondsToComplete(PlayWithCallback(player, "missing", complete)), 0);
    EXPECT_EQ(SecondsToComplete(PlayWithCallback(nullptr, complete)), 0);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimatorExtensionTest, TheTweenHelperSwaysBetweenItsEnds)
{
    const Ref<TweenHelper> helper = Spawn<TweenHelper>();
    helper->startPosition = {0, 1, 0};
    helper->endPosition = {0, 2, 0};

    RunFor(1);
    EXPECT_THAT(helper->Object()->Position(), IsNear(helper->endPosition, 0.01f));
    RunFor(1);
    EXPECT_THAT(helper->Object()->Position(), IsNear(helper->startPosition, 0.01f));
}

}  // namespace
