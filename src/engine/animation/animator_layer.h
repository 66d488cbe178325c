#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_parameters.h"

#include <variant>

namespace engine {

class Pose;

/// One layer of a running animator: the state it is in, and the one it is blending into.
/// It runs no game code itself, and leaves what has happened for the animator to announce.
class AnimatorLayer {
public:
    struct StateChange {
        bool Entered;
        AnimatorStateInfo State;
    };
    using News = std::vector<std::variant<StateChange, ClipEvent>>;

    /// Starts in the layer's default state.
    AnimatorLayer(Ptr<AnimatorController> controller, int index);

    /// The controller must have the same machine; the states play on with its clips.
    void SetClips(Ptr<AnimatorController> controller);

    /// Makes at most one state current, so that whoever looks once a frame sees them all.
    void Advance(float seconds, AnimatorParameters& parameters);
    /// False when the layer has no such state.
    bool Jump(std::string_view stateName, float normalizedTime);
    News TakeNews() { return std::exchange(_news, {}); }
    bool HasNews() const { return !_news.empty(); }

    AnimatorStateInfo CurrentState() const { return InfoOf(_current); }
    AnimatorStateInfo NextState() const { return _next ? InfoOf(*_next) : AnimatorStateInfo(); }
    bool IsBlending() const { return _next.has_value(); }
    bool IsIn(std::string_view stateName) const { return _current.State->Name == stateName; }
    bool IsBlendingInto(std::string_view stateName) const { return _next && _next->State->Name == stateName; }

    /// Whether the last `Advance` changed what the layer shows.
    bool HasMoved() const { return _moved; }
    void MixInto(Pose& pose, const Ref<SceneObject>& root, const AnimatorParameters& parameters) const;
    Vec3 RootVelocity() const;

    float Weight = 1;

private:
    struct Playback {
        const StateMachine::State* State = nullptr;
        float Time = 0;
        float AnnouncedTime = -1;
        /// What a state without a clip keeps showing.
        Ptr<AnimationClip> HeldClip;
        float HeldTime = 0;
    };

    const AnimationClip* ClipOf(const Playback& playback) const;
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    float NormalizedTime(const Playback& playback) const;
    float BlendProgress() const { return _next ? _blendTime / _blendLength : 0; }

    void Play(Playback& playback, float seconds);
    void TakeTransition(AnimatorParameters& parameters);
    bool TakeImmediateTransition(AnimatorParameters& parameters);
    void Enter(int state, float blend, float normalizedTime = 0);
    void FinishBlend();

    Ptr<AnimatorController> _controller;
    const StateMachine::Layer* _definition;  ///< Lives as long as the controller.
    Playback _current;
    std::optional<Playback> _next;
    float _blendTime = 0;
    float _blendLength = 0;
    std::optional<unsigned> _testedVersion;
    bool _moved = true;
    News _news;
};

}  // namespace engine
