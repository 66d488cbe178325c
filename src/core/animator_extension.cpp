/*
 * Wraps animator parameters and clip playback in routines that call back when the motion is over.
 * The state-based routines set a parameter and then share `PassThroughState`, the timed ones wait
 * for a number of seconds, and clips are polled until they stop. An empty callback is allowed
 * throughout, because `Complete` checks for it.
 */
#include "core/animator_extension.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace QEL::Stavik::AnimatorExtension {
namespace {

using engine::Animator;
using engine::ClipPlayer;

bool IsListening(const Ref<Animator>& animator)
{
    return animator->IsEnabled() && animator->Object()->IsActiveSelf();
}

void Complete(const Completion& onComplete)
{
    if (onComplete)
        onComplete();
}

// Takes its arguments by value because the lambdas refer to them across many frames.
Routine PassThroughState(Ref<Animator> animator, std::string stateName)
{
    // A parameter takes effect later than the call that sets it. Without this first wait, the
    // second would find the state not yet playing and end at once.
    co_await Until([&] { return animator->IsInState(stateName); });
    co_await While([&] { return animator->IsInState(stateName); });
}

}  // namespace

void SetBoolIgnore(const Ref<Animator>& animator, const std::string& id, bool value)
{
    if (IsListening(animator))
        animator->SetBool(id, value);
}

void SetTriggerIgnore(const Ref<Animator>& animator, const std::string& id)
{
    if (IsListening(animator))
        animator->SetTrigger(id);
}

Routine TriggerWithCallback(Ref<Animator> animator, std::string stateName, Completion onComplete)
{
    animator->SetTrigger(stateName);
    co_await PassThroughState(animator, stateName);
    Complete(onComplete);
}

Routine SetBoolWithCallback(Ref<Animator> animator, std::string stateName, bool set, Completion onComplete)
{
    animator->SetBool(stateName, set);
    co_await PassThroughState(animator, stateName);
    Complete(onComplete);
}

Routine TriggerWithTimeout(Ref<Animator> animator, std::string stateName, Completion onComplete)
{
    animator->SetTrigger(stateName);
    // The length is read once and waited for in full, even if that state is already partly played.
    co_await Seconds(animator->CurrentState().Length);
    Complete(onComplete);
}

Routine SetBoolForTime(Ref<Animator> animator, std::string stateName, float seconds, Completion onComplete)
{
    animator->SetBool(stateName, true);
    co_await Seconds(seconds);
    // Reset before the callback, which therefore already finds the parameter off. No state is
    // looked at, so this completes even if none was entered.
    animator->SetBool(stateName, false);
    Complete(onComplete);
}

Routine PlayWithCallback(Ref<ClipPlayer> animation, std::string name, Completion onComplete)
{
    if (IsAnimationValid(animation, name)) {
        // The default clip needs its real name here, since the wait below asks for the clip by
        // name.
        if (name.empty())
            name = animation->DefaultName();
        animation->Play(name);
        // The player may be destroyed while the clip runs. That ends the wait, and the callback
        // still follows.
        co_await While([&] { return animation && animation->IsPlaying(name); });
    }
    Complete(onComplete);
}

Routine PlayWithCallback(Ref<ClipPlayer> animation, Completion onComplete)
{
    return PlayWithCallback(animation, "", std::move(onComplete));
}

bool IsAnimationValid(const Ref<ClipPlayer>& animation, std::string_view clipName)
{
    if (!animation)
        return false;
    const Ptr<engine::AnimationClip> clip = clipName.empty() ? animation->DefaultClip() : animation->FindClip(clipName);
    // A looping clip would never stop playing, and `PlayWithCallback` would never complete, so
    // only clips that play once count as valid.
    return clip && clip->Wrap == engine::WrapMode::Once;
}

}  // namespace QEL::Stavik::AnimatorExtension
