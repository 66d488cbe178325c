#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/curve.h"

class ActorController;

/// Carries an actor along by its model's root motion, and says how the model jumps and turns where code moves it.
class ActorRootMotion : public Component {
public:
    static void Describe(base::Type<ActorRootMotion>& type);

    Ref<SceneObject> MotionTarget() const { return _motionTarget; }
    /// Nothing moves until this is an actor's object.
    void SetMotionTarget(const Ref<SceneObject>& target);
    /// Ignored while another match runs, and once the current state is past the match's end.
    void MatchTarget(const engine::TargetMatch& match);

    bool RunUsesRootMotion = true;
    engine::Curve JumpBackCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float JumpBackTime = 0.6f;
    engine::Curve JumpForwardCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float JumpForwardTime = 0.6f;
    engine::Curve ResetRotationCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float ResetRotationTime = 0.5f;
    bool Enabled = true;
    /// The length of the latest step.
    float LastMotion = 0;

protected:
    void OnCreated() override;

private:
    void OnAnimatorMoved();

    Ref<engine::Animator> _animatorTarget;
    Ref<SceneObject> _motionTarget;
    Ref<ActorController> _actor;
};
