#pragma once

#include "base/event.h"
#include "engine/animation/animated.h"
#include "engine/animation/animator_layer.h"
#include "engine/animation/pose.h"

namespace engine {

/// Where root motion should bring the animated object, and over which part of the current state.
struct TargetMatch {
    Vec3 Position;
    Quat Rotation;
    /// The descendant that should arrive there; empty for the object itself.
    std::string BodyPart;
    Vec3 PositionWeight{1};
    float RotationWeight = 0;
    float StartTime = 0;
    float EndTime = 1;
};

/// Runs a state machine of clips on its object. Parameters take effect in the frame's animation phase, and every state
/// that is entered is the current one for at least a frame. Deactivating the object returns the machine to its default
/// states and forgets the triggers; bools and floats stay.
class Animator : public Animated {
public:
    static void Describe(base::Type<Animator>& type);

    Ptr<AnimatorController> Controller() const { return _controller; }
    /// With a controller of the same machine the states play on and nothing is entered again.
    void SetController(Ptr<AnimatorController> controller);

    /// A trigger stays set until a transition uses it up or it is reset.
    void SetTrigger(const std::string& name) { _parameters.SetTrigger(name); }
    void ResetTrigger(const std::string& name) { _parameters.ResetTrigger(name); }
    /// Also true for a trigger that is set.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { _parameters.Set(name, value); }
    float GetFloat(std::string_view name) const { return _parameters.Get(name); }
    void SetFloat(std::string_view name, float value) { _parameters.Set(name, value); }

    /// During a blend this is still the state that is being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// The state that is being blended into; nameless otherwise.
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const;
    bool IsInOrEnteringState(std::string_view name, int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Goes to the state without blending. False when the layer has no such state.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void SetLayerWeight(int layer, float weight);
    /// Shows the current pose now, without moving the machine on.
    void Refresh();
    /// Returns to the default states and looks for the clips' objects again.
    void Rebind();

    /// The root motion of the latest frame, in world space. The animator does not move its object by it.
    Vec3 DeltaPosition() const { return _deltaPosition; }
    void MatchTarget(const TargetMatch& match) { _match = match; }
    bool IsMatchingTarget() const { return _match.has_value(); }

    /// 0 freezes the animator.
    float Speed = 1;
    /// After every frame's advance, for whoever applies `DeltaPosition`.
    Event<> Moved;

protected:
    void OnDisabled() override;
    void Advance(float seconds) override;

private:
    const AnimatorLayer* FindLayer(int index) const { return _layers.HasIndex(index) ? &_layers[index] : nullptr; }
    void Restart();
    void Announce(int layer, const AnimatorLayer::News& news);
    void MoveRoot(float seconds);
    void SteerToTarget(float seconds);

    Ptr<AnimatorController> _controller;
    AnimatorParameters _parameters;
    List<AnimatorLayer> _layers;
    Pose _pose;
    bool _poseStale = true;
    Vec3 _deltaPosition;
    std::optional<TargetMatch> _match;
};

}  // namespace engine
