/*
 * Plays one layer's current state and, during a blend, the one that follows. Entering a state
 * always goes through `_next`; an entry without a blend finishes immediately, which makes it
 * current. Clip events and state changes gather in `_news` until the animator takes them, so no
 * callback can alter the layer in the middle of a step.
 */
#include "engine/animation/animator_layer.h"

#include "engine/animation/pose.h"

namespace engine {

using Transition = StateMachine::Transition;

// The layer needs at least one state, and the first is the default. The later members read
// `_controller`, which must therefore stay declared before them.
AnimatorLayer::AnimatorLayer(Ptr<AnimatorController> controller, int index)
    : _controller(std::move(controller))
    , _definition(&_controller->Machine().Layers[index])
    , _current{&_definition->States.front()}
{
    Weight = _definition->Weight;
    _news.push_back(StateChange{true, CurrentState()});
}

// `_definition` and the states of both playbacks point into the machine, so they stay valid only
// if the new controller shares it.
void AnimatorLayer::SetClips(Ptr<AnimatorController> controller)
{
    _controller = std::move(controller);
}

void AnimatorLayer::Advance(float seconds, AnimatorParameters& parameters)
{
    // A blend changes the weights, so it counts as movement even when both clips stand still.
    _moved = _next.has_value();
    Play(_current, seconds);
    if (!_next) {
        TakeTransition(parameters);
        return;
    }

    // Nothing interrupts a blend: the state that was entered must get its turn as the current one.
    Play(*_next, seconds);
    _blendTime += seconds;
    if (_blendTime >= _blendLength)
        FinishBlend();
}

bool AnimatorLayer::Jump(std::string_view stateName, float normalizedTime)
{
    const int state = _definition->IndexOf(stateName);
    if (state < 0)
        return false;
    // `Enter` overwrites `_next`. Finishing first makes sure the state being blended into also
    // gets its exit: jumping to C during a blend from A to B reports A left, B left, C entered.
    if (_next)
        FinishBlend();
    Enter(state, 0, normalizedTime);
    return true;
}

void AnimatorLayer::MixInto(Pose& pose, const Ref<SceneObject>& root, const AnimatorParameters& parameters) const
{
    const auto mix = [&](const Playback& playback, float weight) {
        const StateMachine::State& state = *playback.State;
        if (state.Clip >= 0) {
            const Ptr<AnimationClip>& clip = _controller->Clips()[state.Clip];
            // The offset is a fraction of the clip: 0.25 on a clip of 2 seconds adds 0.5 seconds.
            const float offset = state.OffsetParameter.empty() ? 0 : parameters.Get(state.OffsetParameter);
            pose.Mix(root, clip, clip->Wrapped(playback.Time + offset * clip->Length), weight);
        } else if (playback.HeldClip) {
            pose.Mix(root, playback.HeldClip, playback.HeldTime, weight);
        }
    };
    if (Weight <= 0)
        return;
    // The two shares add up to `Weight`: at 0.8 and a quarter of the blend they are 0.6 and 0.2.
    mix(_current, Weight * (1 - BlendProgress()));
    if (_next)
        mix(*_next, Weight * BlendProgress());
}

Vec3 AnimatorLayer::RootVelocity() const
{
    const auto velocityOf = [this](const Playback& playback) {
        const AnimationClip* clip = ClipOf(playback);
        // A clip that does not loop stops pushing the object once its length is over.
        const bool runs = clip && (clip->Wrap == WrapMode::Loop || playback.Time <= clip->Length);
        return runs ? clip->RootMotion * playback.State->Speed : Vec3();
    };
    return _next ? Lerp(velocityOf(_current), velocityOf(*_next), BlendProgress()) : velocityOf(_current);
}

const AnimationClip* AnimatorLayer::ClipOf(const Playback& playback) const
{
    return playback.State->Clip < 0 ? nullptr : _controller->Clips()[playback.State->Clip].Get();
}

AnimatorStateInfo AnimatorLayer::InfoOf(const Playback& playback) const
{
    const AnimationClip* clip = ClipOf(playback);
    return {playback.State->Name, clip ? clip->Length / playback.State->Speed : 0, NormalizedTime(playback)};
}

// Keeps counting past 1: 3 seconds into a clip of 2 gives 1.5. Without a clip it starts at 1, so
// an exit time of 1 is reached at once and 1.5 after another 0.5.
float AnimatorLayer::NormalizedTime(const Playback& playback) const
{
    const AnimationClip* clip = ClipOf(playback);
    return clip && clip->Length > 0 ? playback.Time / clip->Length : 1 + playback.Time;
}

void AnimatorLayer::Play(Playback& playback, float seconds)
{
    playback.Time += seconds * playback.State->Speed;
    const AnimationClip* clip = ClipOf(playback);
    if (!clip)
        return;

    // `AnnouncedTime` is still the previous step's time here, so the step that runs past the end
    // counts as movement and later ones do not.
    _moved |= playback.AnnouncedTime < clip->Length || clip->Wrap == WrapMode::Loop || clip->Wrap == WrapMode::PingPong;
    if (!clip->Events.IsEmpty()) {
        for (ClipEvent& event : clip->EventsBetween(playback.AnnouncedTime, playback.Time))
            _news.push_back(std::move(event));
    }
    playback.AnnouncedTime = playback.Time;
}

void AnimatorLayer::TakeTransition(AnimatorParameters& parameters)
{
    // Conditions depend on parameters alone, so a failed test holds until the version changes.
    // Exit times depend on the clock and are tested each time.
    if (_testedVersion != parameters.Version()) {
        if (TakeImmediateTransition(parameters))
            return;
        _testedVersion = parameters.Version();
    }
    for (const Transition& transition : _current.State->AtExitTime) {
        if (NormalizedTime(_current) >= transition.ExitTime && parameters.Allow(transition)) {
            parameters.Consume(transition);
            Enter(transition.Target, transition.Blend);
            return;
        }
    }
}

bool AnimatorLayer::TakeImmediateTransition(AnimatorParameters& parameters)
{
    const StateMachine::State& state = *_current.State;
    const auto take = [&](const Transition& transition) {
        // A condition that stays true would restart its state on every frame.
        const bool restarts = &_definition->States[transition.Target] == &state;
        if (!parameters.Allow(transition) || (restarts && !parameters.Trigger(transition)))
            return false;
        parameters.Consume(transition);
        Enter(transition.Target, transition.Blend);
        return true;
    };
    // A trigger with the name of a state that has `HasTrigger` enters that state. The transition
    // is made up with the trigger as its condition, so that `Consume` clears it. That shrinks the
    // list being walked, which works because `any_of` stops at the first success.
    const auto takeOwnTrigger = [&](const std::string& name) {
        const int target = _definition->IndexOf(name);
        return target >= 0 && _definition->States[target].HasTrigger
            && take({.Conditions = {{name}}, .Target = target, .Blend = _definition->States[target].Blend});
    };

    // A locked state ignores the transitions from any state and the state triggers; its own
    // transitions still apply.
    if (state.Locked)
        return std::ranges::any_of(state.Immediate, take);
    return std::ranges::any_of(_definition->FromAnyState, take) || std::ranges::any_of(state.Immediate, take)
        || std::ranges::any_of(parameters.Triggers(), takeOwnTrigger);
}

void AnimatorLayer::Enter(int state, float blend, float normalizedTime)
{
    Playback next{&_definition->States[state]};
    if (const AnimationClip* clip = ClipOf(next)) {
        next.Time = normalizedTime * clip->Length;
        // Events at the start of an interval are excluded, so -1 lets one at time 0 fire. Starting
        // later skips the events up to and including that point.
        next.AnnouncedTime = next.Time > 0 ? next.Time : -1;
    } else if (_current.State->Clip >= 0) {
        // A state without a clip freezes what the current one shows. If that has no clip either,
        // its held pose is passed on.
        next.HeldClip = _controller->Clips()[_current.State->Clip];
        next.HeldTime = next.HeldClip->Wrapped(_current.Time);
    } else {
        next.HeldClip = _current.HeldClip;
        next.HeldTime = _current.HeldTime;
    }

    const StateChange entry{true, InfoOf(next)};
    _next = std::move(next);
    _blendTime = 0;
    _blendLength = blend;
    _moved = true;
    // Finishing here also keeps `BlendProgress` from dividing by a length of 0. The exit of the
    // old state thus precedes the entry below; with a real blend it follows when the blend ends.
    if (blend <= 0)
        FinishBlend();
    _news.push_back(entry);
}

// Needs `_next` to be set. The exit is recorded before `_current` is replaced, and the tested
// version is dropped because the new state has other transitions to test.
void AnimatorLayer::FinishBlend()
{
    _news.push_back(StateChange{false, CurrentState()});
    _current = std::move(*_next);
    _next.reset();
    _testedVersion.reset();
}

}  // namespace engine
