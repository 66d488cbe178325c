/*
 * Moves an actor's body with coroutines that advance once per frame: a run to a point, a short
 * settle onto it, and a move along a curve. A run puts the actor in MOVING, and its loops test
 * that state on every pass, so ChangeState is the way to interrupt one. RunRoutine chains the run
 * and the settle, then goes to IDLE and calls back. DriftBack works outside the coroutines and
 * takes one small step per call.
 */
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_specifications.h"
#include "battle/flow/battle_manager.h"
#include "engine/animation/animator.h"
#include "fx/actor/actor_root_motion.h"

namespace {

constexpr float RunSecondsPerUnit = 0.2f;
constexpr float SettleSeconds = 0.2f;
constexpr float RunOutDistance = 100;
constexpr float DriftTolerance = 0.05f;
// Share of the remaining gap closed per second, so a frame of 0.02 s closes 0.6 percent of it.
constexpr float DriftRate = 0.3f;

constexpr char RunningFlag[] = "run_to_point";
constexpr char ForceIdleTrigger[] = "force_idle";

}  // namespace

void ActorController::RunToPoint(Vec3 point, Callback callback)
{
    StartRoutine(RunRoutine(point, std::move(callback)));
}

void ActorController::RunToNextFight()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle)
        return;
    ChangeState(ActorStates::IDLE);
    // The direction comes from the start marker and not from the body, which may be looking
    // elsewhere. At 0.2 s per unit the 100 units take 20 seconds, unless root motion drives the
    // run.
    if (const Ref<SceneObject> start = battle->GetObjectStartPosition(OwnerID, PositionIndex))
        RunToPoint(Object()->Position() + start->Forward() * RunOutDistance);
}

void ActorController::ResetToBattleStartState()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle)
        return;
    const Ref<SceneObject> start = battle->GetObjectStartPosition(OwnerID, PositionIndex);
    const Ref<SceneObject> spawn = battle->GetObjectSpawnPosition(OwnerID, PositionIndex);
    if (!start || !spawn)
        return;

    // Actors that run in go back to their spawn point, the same place ConstructActor first puts
    // them.
    Object()->SetPosition((_actorSpec->RunToStartingPosition ? spawn : start)->Position());
    // Must come before the state change: it reads the old state to decide whether to send the idle
    // trigger.
    StopRunAnimation();
    ChangeState(ActorStates::IDLE);
}

// Anything that changes the actor's state cuts the run short.
Routine ActorController::RunRoutine(Vec3 point, Callback callback)
{
    ChangeState(ActorStates::MOVING);
    // A point that is already close enough skips both movements, but the callback still runs, so
    // callers can rely on it.
    if (engine::Distance(Object()->Position(), point) >= MIN_MOVE_THRESHOLD) {
        co_await RunUpTo(point);
        co_await SettleAt(point);
    }
    ChangeState(ActorStates::IDLE);
    if (callback)
        callback();
}

Routine ActorController::RunUpTo(Vec3 point)
{
    const Ref<SceneObject> body = Object();
    if (const Ref<engine::Animator> animator = ModelAnimator()) {
        animator->SetBool(RunningFlag, true);
        // A trigger left over from an earlier stop could otherwise pull the animator out of this
        // run.
        animator->ResetTrigger(ForceIdleTrigger);
    }
    body->LookAt(point);

    if (ActorRootMotionControl && ActorRootMotionControl->RunUsesRootMotion) {
        // Here the animation moves the body and the loop only watches. It stops once the rest is
        // no longer than the last step, for example 0.25 left after a step of 0.3, or once the
        // point lies behind the body.
        co_await While([&] {
            const Vec3 remaining = point - body->Position();
            return _actorState == ActorStates::MOVING && engine::Length(remaining) > ActorRootMotionControl->LastMotion
                && glm::dot(remaining, body->Forward()) > 0;
        });
        co_return;
    }

    const Vec3 start = body->Position();
    const float duration = engine::Distance(start, point) * RunSecondsPerUnit;
    // The fraction stays below 1, so the body ends just short of the point and SettleAt covers the
    // rest. Ten units take 2 seconds, and after 0.5 s the body is a quarter of the way.
    for (float elapsed = 0; elapsed < duration && _actorState == ActorStates::MOVING;
        elapsed += engine::Time::Delta()) {
        body->SetPosition(engine::Lerp(start, point, elapsed / duration));
        co_await NextFrame();
    }
}

Routine ActorController::SettleAt(Vec3 point)
{
    StopRunAnimation();
    const Ref<SceneObject> body = Object();
    const Vec3 start = body->Position();
    // A point one unit in front of the body, so the gaze slides from the present direction to
    // StartLookPosition without a jump.
    const Vec3 ahead = start + body->Forward();
    for (float elapsed = 0; _actorState == ActorStates::MOVING; elapsed += engine::Time::Delta()) {
        // The exact position and look are set only when the full time has passed; a change of
        // state leaves the body where it is.
        if (elapsed >= SettleSeconds) {
            body->SetPosition(point);
            body->LookAt(StartLookPosition);
            co_return;
        }
        body->SetPosition(engine::Lerp(start, point, elapsed / SettleSeconds));
        body->LookAt(engine::Lerp(ahead, StartLookPosition, elapsed / SettleSeconds));
        co_await NextFrame();
    }
}

void ActorController::StopRunAnimation()
{
    const Ref<engine::Animator> animator = ModelAnimator();
    if (!animator)
        return;
    animator->SetBool(RunningFlag, false);
    // An actor that is using an ability keeps its animation instead of being forced to idle.
    if (_actorState != ActorStates::USING_ABILITY)
        animator->SetTrigger(ForceIdleTrigger);
}

Routine ActorController::MoveRoutine(float duration, Vec3 start, Vec3 end, engine::Curve curve, Callback done)
{
    // Unlike a run, this pays no heed to the actor's state. The unclamped blend lets the curve
    // overshoot the end or swing behind the start. The callback is called untested, so the caller
    // has to pass one.
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::Delta()) {
        Object()->SetPosition(engine::LerpUnclamped(start, end, curve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
    done();
}

// Hits and moves leave an actor a little off its mark.
void ActorController::DriftBack()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle || battle->BattleState() != BattleStates::RUNNING || !_startPosition)
        return;
    // Only a resting actor drifts, so the correction does not pull against a run or an ability
    // that is moving the body.
    const bool isWaiting = _actionPhase == ActionPhases::WAIT || _actionPhase == ActionPhases::PLAYER_ACTIONS;
    if (_actorState != ActorStates::IDLE || !isWaiting)
        return;

    const Vec3 position = Object()->Position();
    const Vec3 mark = _startPosition->Position();
    if (engine::Distance(position, mark) > DriftTolerance)
        Object()->SetPosition(engine::Lerp(position, mark, engine::Time::Delta() * DriftRate));
}
