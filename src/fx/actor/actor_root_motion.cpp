/*
 * Passes the movement of a model's animator on to the actor's object. OnCreated subscribes to the
 * animator, and each of its signals then adds a step to the position of `_motionTarget`, once
 * SetMotionTarget has supplied an object with an ActorController. Only the position is carried
 * over, not the rotation.
 */
#include "fx/actor/actor_root_motion.h"

#include "base/log.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "fx/actor/actor_animation_control.h"

void ActorRootMotion::Describe(base::Type<ActorRootMotion>& type)
{
    type.Base<Component>()
        .Field("RunUsesRootMotion", &ActorRootMotion::RunUsesRootMotion)
        .Field("JumpBackCurve", &ActorRootMotion::JumpBackCurve)
        .Field("JumpBackTime", &ActorRootMotion::JumpBackTime)
        .Field("JumpForwardCurve", &ActorRootMotion::JumpForwardCurve)
        .Field("JumpForwardTime", &ActorRootMotion::JumpForwardTime)
        .Field("ResetRotationCurve", &ActorRootMotion::ResetRotationCurve)
        .Field("ResetRotationTime", &ActorRootMotion::ResetRotationTime)
        .Field("UseRootMotion", &ActorRootMotion::Enabled);
}

void ActorRootMotion::OnCreated()
{
    _animatorTarget = GetComponent<engine::Animator>();
    if (_animatorTarget)
        _animatorTarget->Moved.Add(this, &ActorRootMotion::OnAnimatorMoved);
    else
        base::LogWarning("This object needs an animator component!");
}

void ActorRootMotion::SetMotionTarget(const Ref<SceneObject>& target)
{
    // A null target stops the motion but keeps `_actor`, so MatchTarget still works.
    _motionTarget = target;
    if (target)
        _actor = target->GetComponent<ActorController>();
}

void ActorRootMotion::OnAnimatorMoved()
{
    if (!_motionTarget || !_actor || !Enabled)
        return;
    const Vec3 step = _animatorTarget->DeltaPosition();
    // Keeps its last value while motion is off, because the method returns before this.
    LastMotion = engine::Length(step);
    if (LastMotion > 0)
        _motionTarget->SetPosition(_motionTarget->Position() + step);
}

void ActorRootMotion::MatchTarget(const engine::TargetMatch& match)
{
    const Ref<ActorAnimationControl> control = _actor ? _actor->ActorAnimControl : nullptr;
    const Ref<engine::Animator> animator = control ? control->ActorAnimator : nullptr;
    // The time goes on counting through loops, so only its fraction is compared. With an end of
    // 0.5, a time of 2.3 counts as 0.3 and starts the match, while 2.7 does not.
    if (animator && !animator->IsMatchingTarget()
        && base::Repeat(animator->CurrentState().NormalizedTime, 1) <= match.EndTime)
        animator->MatchTarget(match);
}
