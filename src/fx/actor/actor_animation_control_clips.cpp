/*
 * Swaps a model's clips by name while it runs. A default clip's name leads through `_animPairList`
 * to the name of the model's own clip and back again, and the default name is the key under which
 * a controller takes an override. AddAnimOverride notes in `_stateOverrides` which clip it
 * displaced, so that RemoveAnimOverride can put it back, and both leave the swap itself to
 * ReplaceClip. The pairs must be in place before that, since a name without a pair makes these
 * calls do nothing.
 */
#include "fx/actor/actor_animation_control.h"

using engine::AnimationClip;
using engine::AnimatorController;

namespace {

// The count is shared by all actors and the first handle is 1, so a handle picks out one record.
// The chance to override keeps its type's default.
Ptr<MoveOverrideData> MakeMoveOverride(const AnimOverrideSpec& spec)
{
    static int lastHandle = 0;
    const Ptr<MoveOverrideData> data = New<MoveOverrideData>();
    data->OldMoveState = spec.OldMoveState;
    data->NewMoveState = spec.NewMoveState;
    data->Handle = ++lastHandle;
    return data;
}

}  // namespace

void ActorAnimationControl::ReadOverrideController()
{
    const Ptr<AnimatorController> controller = ActorAnimator ? ActorAnimator->Controller() : nullptr;
    // Stays null on a plain controller, and ReplaceClip then starts from the animator's own.
    overrideController = controller && controller->IsOverride() ? controller : nullptr;
}

void ActorAnimationControl::PairClips()
{
    if (!MainAnimController || !ActorAnimator || !ActorAnimator->Controller())
        return;
    // Pairs by place: the third default clip goes with the model's third, so both lists need the
    // same order, and what one has beyond the other gets no pair. This has to run before any swap,
    // because it reads the names of the clips in place at that moment.
    const List<Ptr<AnimationClip>>& defaults = MainAnimController->Clips();
    const List<Ptr<AnimationClip>>& own = ActorAnimator->Controller()->Clips();
    for (int i = 0; i < std::min(defaults.Count(), own.Count()); ++i)
        _animPairList.TryAdd(defaults[i]->Name, own[i]->Name);
}

std::string ActorAnimationControl::GetAnimOverrideClipName(std::string_view defaultClip) const
{
    // Either name of a pair will do, so a caller who already holds the name of the model's own
    // clip gets it back.
    for (const auto& [defaultName, ownName] : _animPairList) {
        if (defaultName == defaultClip || ownName == defaultClip)
            return ownName;
    }
    return {};
}

std::string ActorAnimationControl::GetAnimDefaultClipName(std::string_view overrideClip) const
{
    // Only the model's own name matches here. If two places share one clip, the first pair
    // answers.
    for (const auto& [defaultName, ownName] : _animPairList) {
        if (ownName == overrideClip)
            return defaultName;
    }
    return {};
}

Ptr<AnimationClip> ActorAnimationControl::GetClip(std::string_view clip) const
{
    // A move's clip may have no name, and must not answer for a name that was not found.
    if (clip.empty() || !ActorAnimator || !ActorAnimator->Controller())
        return {};
    return ActorAnimator->Controller()->Clips().Find(
        [clip](const Ptr<AnimationClip>& playing) { return playing->Name == clip; });
}

Ptr<AnimatorController> ActorAnimationControl::GetEffectiveController(const Ref<engine::Animator>& animator)
{
    // The animator must not be null, but it may lack a controller, and the result is then null.
    const Ptr<AnimatorController> controller = animator->Controller();
    return controller && controller->IsOverride() ? controller->Base() : controller;
}

void ActorAnimationControl::ReplaceClip(
    const Ptr<AnimationClip>& newClip, std::string_view overrideClip, std::string_view /*state*/)
{
    const std::string defaultClip = GetAnimDefaultClipName(overrideClip);
    if (!newClip || defaultClip.empty())
        return;

    // A new controller each time, because all copies of a model start with the same one.
    overrideController
        = New<AnimatorController>(overrideController ? overrideController : GetEffectiveController(ActorAnimator));
    // The key is the default clip's name even if that place was swapped before, so a later swap
    // replaces the earlier one.
    overrideController->SetOverride(defaultClip, newClip);
    ActorAnimator->SetController(overrideController);
    ActorAnimator->Refresh();
    // Putting a clip back comes through here too, so after a removal this holds the restored
    // clip's name.
    _animReplaceHistory.Set(defaultClip, newClip->Name);
}

void ActorAnimationControl::AddAnimOverride(
    const std::string& defaultClip, const Ptr<AnimationClip>& newClip, bool resetOnFinish, const std::string& state)
{
    // With a pair of Idle and hero_idle, and a clip named dance already put there, this looks for
    // hero_idle, finds it no longer in place, and the call ends.
    const Ptr<AnimationClip> own = GetClip(GetAnimOverrideClipName(defaultClip));
    if (!own)
        return;
    RemoveAnimOverride(defaultClip);
    ReplaceClip(newClip, own->Name);
    // The record is filed under the name as passed in, and lookup and removal compare with exactly
    // that name.
    _stateOverrides.Add(New<StateOverrideInfo>(StateOverrideInfo{defaultClip, own, newClip, resetOnFinish, state}));
}

void ActorAnimationControl::RemoveAnimOverride(std::string_view defaultClip)
{
    const Ptr<StateOverrideInfo> record = GetActiveStateOverride(defaultClip);
    if (!record)
        return;
    // The pair list still gives the model's own name while another clip is in place, and
    // ReplaceClip needs that name to find the default.
    ReplaceClip(record->OverriddenClip, GetAnimOverrideClipName(defaultClip));
    _stateOverrides.Remove(record);
}

Ptr<ActorAnimationControl::StateOverrideInfo> ActorAnimationControl::GetActiveStateOverride(
    std::string_view defaultClip) const
{
    return _stateOverrides.Find(
        [&](const Ptr<StateOverrideInfo>& info) { return info->DefaultClipToOverride == defaultClip; });
}

void ActorAnimationControl::AddAnimOverrides(
    const AnimOverrides& overrides, bool resetOnFinish, const std::string& state)
{
    for (const Ptr<AnimOverrideSpec>& spec : overrides) {
        if (!spec || !spec->IsValid())
            continue;
        if (spec->CreateMoveOverride) {
            // An override remembers one record only, so that of an earlier application would stay for good.
            RemoveMoveOverrideOf(*spec);
            const Ptr<MoveOverrideData> data = MakeMoveOverride(*spec);
            // RemoveMoveOverrideOf finds the record by this number alone.
            spec->CurrentMoveOverride = data->Handle;
            AddMoveOverride(data);
        }
        AddAnimOverride(spec->DefaultClip, spec->Clip, resetOnFinish, state);
    }
}

void ActorAnimationControl::RemoveAnimOverrides(const AnimOverrides& overrides)
{
    for (const Ptr<AnimOverrideSpec>& spec : overrides) {
        if (!spec || !spec->IsValid())
            continue;
        if (spec->CreateMoveOverride)
            RemoveMoveOverrideOf(*spec);
        RemoveAnimOverride(spec->DefaultClip);
    }
}

void ActorAnimationControl::RemoveMoveOverrideOf(const AnimOverrideSpec& spec)
{
    // A handle that matches no record removes nothing, so a spec can be removed twice or without
    // having been applied.
    MoveOverrides.RemoveAll(
        [&](const Ptr<MoveOverrideData>& data) { return data->Handle == spec.CurrentMoveOverride; });
}
