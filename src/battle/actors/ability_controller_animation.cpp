/*
 * Steps an ability through its states in time with the actor's animator. Readying raises animator
 * bools, the animator reports the states it enters and leaves, and OnStateStarted and
 * OnStateFinished turn those reports into handlers that post events and call ChangeState. A full
 * use goes READYING, MOVE_TO_TARGET, ACTION, MOVE_TO_ORIGIN, IDLE, and the walks drop out when the
 * targets are near enough. The use is reported finished when the walk back starts, or at the end
 * of the action if there is none.
 */
#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/outputs/output_manager.h"
#include "battle/rules/utility/positions.h"
#include "fx/actor/actor_animation_control.h"
#include "presentation/audio/audio_emitter.h"

std::string AbilityController::GetMoveID() const
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    // A MoveId of "slam" becomes "slam_pvp" in a PVP battle if the ability has a unique move
    // there.
    return HasUniquePVPMove && battle && battle->IsPVP() ? MoveId + "_pvp" : MoveId;
}

void AbilityController::ChangeState(AbilityStates state)
{
    // The new state is stored before its handler runs, so the handler already sees it. Asking for
    // the current state does nothing, which means a use has to leave READYING before the next one
    // can enter it.
    if (std::exchange(_state, state) == state)
        return;

    switch (state) {
    case AbilityStates::IDLE:
        return Idle();
    case AbilityStates::READYING:
        return Readying();
    case AbilityStates::MOVE_TO_TARGET:
        return MoveToTarget();
    case AbilityStates::ACTION:
        return StartAction();
    case AbilityStates::MOVE_TO_ORIGIN:
        return MoveToOrigin();
    }
}

void AbilityController::Idle()
{
    ResetRotation();
    if (JumpToTarget)
        SetAnimBool(Jump, false);
    Post(AbilityEvents::IDLE_START);
}

void AbilityController::Readying()
{
    if (!Actor)
        return;

    // Within MinUseDistance neither walking bool is raised; OnActionAnimEnd later reads
    // MovingToOrigin to learn whether a walk back will follow.
    if (GameplayUtility::GetPositionDistanceAverage(Actor, _targets) > MinUseDistance) {
        SetAnimBool(MovingToTarget, true);
        SetAnimBool(MovingToOrigin, true);
    }
    // Cleared before the ability bools go up, so that a trigger still set from earlier does not
    // compete with them.
    ResetAnimTrigger(ForceIdle);
    SetAnimBool(Jump, JumpToTarget);
    SetAnimBool(Ability0Active, true);
    SetAnimBool(AnyAbilityActive, true);
    LookAt(Actor, _targets, true);
}

void AbilityController::OnStateStarted(const AnimationEventArgs& args)
{
    if (IsFollowing(args))
        HandleAnimEventStart(GetCurrentState(args.StateInfo));
}

void AbilityController::OnStateFinished(const AnimationEventArgs& args)
{
    if (IsFollowing(args))
        HandleAnimEventEnd(GetCurrentState(args.StateInfo));
}

// Returns one of the four known names, or an empty view for any other animator state, which the
// two event handlers then ignore.
std::string_view AbilityController::GetCurrentState(const engine::AnimatorStateInfo& stateInfo)
{
    for (const char* step :
        {MOVE_TO_TARGET_ANIMSTATE_RUN, MOVE_TO_TARGET_ANIMSTATE_JUMP, ABILITY_ANIMSTATE, MOVE_TO_ORIGIN_ANIMSTATE}) {
        if (stateInfo.IsName(step))
            return step;
    }
    return {};
}

bool AbilityController::IsFollowing(const AnimationEventArgs& args) const
{
    // Abilities of one actor can hear the same animator, so one that is IDLE must not react to a
    // move belonging to another.
    if (_state == AbilityStates::IDLE || !AbilityConfig || !AbilityConfig->Source)
        return false;
    const Ref<ActorAnimationControl> control = AbilityConfig->Source->ActorAnimControl;
    return control && AnimationEventReceiver::IsEventReceiver(control->ActorAnimator, args);
}

void AbilityController::HandleAnimEventStart(std::string_view name)
{
    if (name == MOVE_TO_TARGET_ANIMSTATE_RUN || name == MOVE_TO_TARGET_ANIMSTATE_JUMP)
        OnMoveToTargetAnimStart();
    else if (name == ABILITY_ANIMSTATE)
        OnActionAnimStart();
    else if (name == MOVE_TO_ORIGIN_ANIMSTATE)
        OnMoveToOriginAnimStart();
}

void AbilityController::HandleAnimEventEnd(std::string_view name)
{
    if (name == MOVE_TO_TARGET_ANIMSTATE_RUN || name == MOVE_TO_TARGET_ANIMSTATE_JUMP)
        OnMoveToTargetAnimEnd();
    else if (name == ABILITY_ANIMSTATE)
        OnActionAnimEnd();
    else if (name == MOVE_TO_ORIGIN_ANIMSTATE)
        OnMoveToOriginAnimEnd();
}

void AbilityController::OnMoveToTargetAnimStart()
{
    MovingActor = true;
    Post(AbilityEvents::MOVE_TO_TARGET_START);
    ChangeState(AbilityStates::MOVE_TO_TARGET);
}

void AbilityController::OnMoveToTargetAnimEnd()
{
    MovingActor = false;
    Post(AbilityEvents::MOVE_TO_TARGET_END);
}

void AbilityController::OnActionAnimStart()
{
    const std::string moveId = GetMoveID();
    // Without a move nothing is played, ACTION_START is not posted and the state stays READYING.
    if (moveId.empty())
        return;

    Post(AbilityEvents::ACTION_START);
    const bool takesEffort
        = Row()->AbilityType == GameplayCommon::AbilityTypes::ATTACK && !base::Contains(moveId, "awaken");
    if (takesEffort && Actor->AudioEffort)
        Actor->AudioEffort->Play();

    ParentAnimControl->PlayMove(moveId, ReadiedActions(), Object(), true);
    ChangeState(AbilityStates::ACTION);
}

void AbilityController::OnActionAnimEnd()
{
    SetAnimBool(AnyAbilityActive, false);
    SetAnimBool(Ability0Active, false);
    Post(AbilityEvents::ACTION_END);
    // A walk back is still to come, and OnMoveToOriginAnimStart will finish the use.
    if (ActorAnimator()->GetBool(MovingToOrigin))
        return;

    // With no walk back, its end handler is called directly, so listeners still get
    // MOVE_TO_ORIGIN_END and the state goes from ACTION to IDLE. This has to come before
    // OnAbilityFinished, whose callback may already put the next use into READYING.
    OnMoveToOriginAnimEnd();
    // Without a move the state has never left READYING, and the next use could not enter it again.
    if (GetMoveID().empty())
        ChangeState(AbilityStates::IDLE);
    OnAbilityFinished(true);
}

void AbilityController::OnMoveToOriginAnimStart()
{
    MovingActor = true;
    Post(AbilityEvents::MOVE_TO_ORIGIN_START);
    ChangeState(AbilityStates::MOVE_TO_ORIGIN);
    // The battle goes on while the actor walks back.
    OnAbilityFinished(true);
}

void AbilityController::OnMoveToOriginAnimEnd()
{
    MovingActor = false;
    Post(AbilityEvents::MOVE_TO_ORIGIN_END);
    // The use was reported finished when the walk began, so the next one may be READYING by now;
    // going to IDLE would make IsFollowing drop its animation events.
    const bool nextUseHasBegun = _state == AbilityStates::READYING;
    if (!nextUseHasBegun)
        ChangeState(AbilityStates::IDLE);
}

// Gives null when there is no animation control, and the setters below then do nothing.
Ref<engine::Animator> AbilityController::ActorAnimator() const
{
    return ParentAnimControl ? ParentAnimControl->ActorAnimator : nullptr;
}

void AbilityController::SetAnimFloat(const std::string& name, float value)
{
    if (const auto animator = ActorAnimator())
        animator->SetFloat(name, value);
}

void AbilityController::SetAnimBool(const std::string& name, bool value)
{
    if (const auto animator = ActorAnimator())
        animator->SetBool(name, value);
}

void AbilityController::SetAnimTrigger(const std::string& name)
{
    if (const auto animator = ActorAnimator())
        animator->SetTrigger(name);
}

void AbilityController::ResetAnimTrigger(const std::string& name)
{
    if (const auto animator = ActorAnimator())
        animator->ResetTrigger(name);
}
