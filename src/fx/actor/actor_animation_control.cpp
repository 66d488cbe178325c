/*
 * Drives a figure's animator and ties its states to moves and clip overrides. `Play` looks up the
 * move for a state, notes it in `_moveWaitList` and triggers the state. When the animator reports
 * the start, `OnStateStarted` plays the noted move; when it reports the end, `OnStateFinished`
 * takes back an override marked for that. The reports arrive only while the object is registered
 * with `AnimationEventReceiver`, from `OnCreated` to `OnDestroyed`.
 */
#include "fx/actor/actor_animation_control.h"

#include "app/setup.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "core/animator_extension.h"
#include "fx/core/move.h"
#include "presentation/audio/actor_audio_controller.h"

namespace {

/// How long `WaitForAnimComplete` waits for a state to start, and again for it to end.
constexpr float LongestWait = 45;

}  // namespace

const OrderedMap<std::string, std::string> ActorAnimationControl::DEFAULT_ANIM_STATE_PAIR = {
    {"DefaultEvo", "evo"},
    {"DefaultIdle", "idle"},
    {"DefaultTimeoutIdle", "idle_timeout"},
    {"DefaultWinIdle", "victory_idle"},
    {"DefaultWin", "victory_intro"},
    {"DefaultWalkInBackward", "move_to_origin"},
    {"DefaultJump", "move_to_target_jump"},
    {"DefaultMoveIntro", "move_to_target_intro"},
    {"DefaultWalk", "move_to_target_run"},
    {"Ability0", "ability0"},
    {"DefaultRevive", "revive"},
    {"DefaultDoubleHitBlock", "double_hit_block"},
    {"DefaultHitBlock", "hit_block"},
    {"DefaultDie", "death"},
    {"DefaultCounterIdle", "counter_idle"},
    {"DefaultCounterIntro", "counter_intro"},
    {"DefaultDoubleHitHeavy", "double_hit_heavy"},
    {"DefaultHitHeavy", "hit_heavy"},
    {"DefaultHitLight", "hit_light"},
    {"DefaultDoubleHitLight", "double_hit_light"},
    {"DefaultIntro", "intro"},
    {"DefaultTaunt", "taunt"},
};

// Holds the right-hand values, such as "idle", not the state names. It must stay below the map:
// statics of one file are initialised in order, and above it this would read a map not yet built.
const List<std::string> ActorAnimationControl::ANIM_STATES = DEFAULT_ANIM_STATE_PAIR.Values();

// Kept apart from the map, so an entry added there does not appear here. This list has
// "DefaultBlink", which the map lacks, and leaves out some of the map's states, such as
// "DefaultEvo".
List<std::string> ActorAnimationControl::GetAnimStates()
{
    return {"DefaultIdle", "DefaultHitLight", "DefaultDie", "DefaultTimeoutIdle", "DefaultDoubleHitLight", "DefaultWin",
        "DefaultWinIdle", "Ability0", "DefaultWalkInBackward", "DefaultDoubleHitHeavy", "DefaultHitHeavy",
        "DefaultHitBlock", "DefaultDoubleHitBlock", "DefaultWalk", "DefaultJump", "DefaultIntro", "DefaultRevive",
        "DefaultBlink"};
}

void ActorAnimationControl::Describe(base::Type<ActorAnimationControl>& type)
{
    type.Base<Component>()
        .Field("MainAnimController", &ActorAnimationControl::MainAnimController)
        .Field("UniqueMoveID", &ActorAnimationControl::UniqueMoveID)
        .Field("OptimizeHierarchy", &ActorAnimationControl::OptimizeHierarchy)
        .Field("MoveOverrides", &ActorAnimationControl::MoveOverrides)
        .Method("AnimEvent", &ActorAnimationControl::AnimEvent);
}

void ActorAnimationControl::OnCreated()
{
    ActorAnimator = GetComponent<engine::Animator>();
    AudioController = GetComponent<ActorAudioController>();
    ReadOverrideController();
    PairClips();
    Optimize(false);
    // Registered last, so that no report arrives before the set-up above is done.
    AnimationEventReceiver::Register(this);
}

void ActorAnimationControl::Init(const Ref<ActorController>& parent)
{
    // A null parent changes nothing; one set earlier stays.
    if (!parent)
        return;
    Parent = parent;
    ReadOverrideController();
}

// `force` stands in for `Setup::fromMenu` only: without `OptimizeHierarchy` or an animator nothing
// happens either way.
void ActorAnimationControl::Optimize(bool force)
{
    // Bones are what a figure is skinned with, so unlike the clips' bindings they cannot be dropped.
    if ((force || Setup::fromMenu) && OptimizeHierarchy && ActorAnimator)
        ActorAnimator->Rebind();
}

void ActorAnimationControl::Tick()
{
    if (_currentMove)
        _currentMove->UpdateState(engine::Time::Delta());
}

void ActorAnimationControl::OnDestroyed()
{
    DestroyCurrentMove();
    AnimationEventReceiver::Unregister(this);
}

// Triggers a state and has its move start along with it. An empty `move` stands for the one
// `MoveIdOf` gives, and `GetOverrideMove` has the last word on either. `onComplete` receives the
// state's name, not the move's.
void ActorAnimationControl::Play(const std::string& state, std::string move, StateCallback onComplete)
{
    // Holds its own copies, since the routine can call it after the arguments of `Play` are gone.
    const auto complete = [state, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete(state);
    };
    // With no animator there is nothing to wait for, so the callback runs at once and the caller
    // is not left hanging.
    if (!ActorAnimator)
        return complete();

    move = GetOverrideMove(move.empty() ? MoveIdOf(state) : move, state);
    // Noted before the trigger, so that the entry is there when the state reports its start.
    _moveWaitList.Set(state, move);
    // The clips are swapped ahead of the trigger, so the state already starts with the new ones.
    if (const Ptr<MoveOverrideData> data = GetMoveOverrideData(GetStateFromMove(move)); data && data->OverrideAnims) {
        for (const Ptr<AnimOverrideSpec>& spec : data->OptionalAnimOverride) {
            if (spec && spec->IsValid())
                AddAnimOverride(spec->DefaultClip, spec->Clip, true, data->OldMoveState);
        }
    }
    StartRoutine(AnimatorExtension::TriggerWithCallback(ActorAnimator, state, complete));
}

void ActorAnimationControl::OnStateStarted(const AnimationEventArgs& args)
{
    const std::string& state = args.StateInfo.Name;
    // States that started without `Play` have no entry and bring no move with them.
    if (!AnimationEventReceiver::IsEventReceiver(ActorAnimator, args) || !_moveWaitList.Contains(state))
        return;
    PlayMove(_moveWaitList.Get(state), {}, Parent ? Parent->Object() : Object(), false);
    // Removed once used, so the state can start again by itself without repeating the move.
    _moveWaitList.Remove(state);
}

void ActorAnimationControl::OnStateFinished(const AnimationEventArgs& args)
{
    if (!AnimationEventReceiver::IsEventReceiver(ActorAnimator, args))
        return;
    const Ptr<StateOverrideInfo> record = _stateOverrides.Find(
        [&](const Ptr<StateOverrideInfo>& info) { return args.StateInfo.IsName(info->AssociatedState); });
    // An override without `ResetOnFinish` outlasts the state.
    if (record && record->ResetOnFinish)
        RemoveAnimOverride(record->DefaultClipToOverride);
}

void ActorAnimationControl::SetAnimatorSpeed(float speed)
{
    if (ActorAnimator)
        ActorAnimator->Speed = speed;
}

void ActorAnimationControl::WaitForAnimComplete(const Ref<ActorController>& a, std::string state, Callback cb)
{
    // The routine is started on the awaited actor's control. Without an actor or control the
    // callback runs at once, so a sequence built on it goes on.
    if (const Ref<ActorAnimationControl> control = a ? a->ActorAnimControl : nullptr)
        control->StartRoutine(control->WaitForAnimCompleteRoutine(std::move(state), std::move(cb)));
    else if (cb)
        cb();
}

Routine ActorAnimationControl::WaitForAnimCompleteRoutine(std::string state, Callback cb)
{
    // A triggered state need not be playing yet, so its start is awaited first; otherwise the
    // second loop would end at once and the callback come too early. Each loop has its own limit:
    // a state that never starts costs 45 seconds, and one that starts late and never ends up to
    // about 90.
    for (float waited = 0; !IsPlaying(state) && waited < LongestWait; waited += engine::Time::Delta())
        co_await NextFrame();
    for (float waited = 0; IsPlaying(state) && waited < LongestWait; waited += engine::Time::Delta())
        co_await NextFrame();
    if (cb)
        cb();
}

// The callback is taken by value because the coroutine lives on after the caller's statement has
// ended.
Routine ActorAnimationControl::DelayRoutine(Callback cb, float t)
{
    co_await Seconds(t);
    if (cb)
        cb();
}

bool ActorAnimationControl::AnimatorIsPlaying() const
{
    const engine::AnimatorStateInfo state = ActorAnimator->CurrentState();
    return state.Length > state.NormalizedTime;
}

float ActorAnimationControl::GetStateClipLength(std::string_view id) const
{
    const Ptr<engine::AnimationClip> clip = GetClip(id);
    // A missing clip counts as 0 seconds, so a caller cannot tell it from an empty one.
    return clip ? clip->Length : 0;
}

std::string ActorAnimationControl::GetCrossFadeID() const
{
    // States outside `ANIM_STATES` add nothing to the id. With "idle" as the only listed state,
    // turn 3 gives "idle3"; without a battle the number is left out.
    const auto nameOf
        = [](const engine::AnimatorStateInfo& state) { return ANIM_STATES.Contains(state.Name) ? state.Name : ""; };
    const Ref<BattleManager> battle = BattleManager::Instance();
    return nameOf(ActorAnimator->CurrentState()) + nameOf(ActorAnimator->NextState())
        + (battle ? base::ToText(battle->TurnCount) : "");
}

void ActorAnimationControl::AnimEvent(const std::string& id)
{
    // Ids other than "idle" are ignored. Outside a battle, or once the parent is dead, the figure
    // stays silent.
    if (id == "idle" && BattleManager::Instance() && Parent && !Parent->Dead() && AudioController)
        AudioController->PlayAudioEvent();
}
