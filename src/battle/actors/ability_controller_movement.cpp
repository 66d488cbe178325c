/*
 * Moves and turns an actor through one use of an ability: out to its targets, through the action
 * and back to its start position. MoveToTargetRoutine picks one of two ways out, by root motion,
 * where the position is mostly watched, or along a curve, where MoveCurveRoutine sets it each
 * frame. MoveCurveRoutine also brings the actor home, and its moves queue on the shared
 * ActiveMoveRoutines count. Routines check Actor or their object again as they go on, since both
 * may be gone after a wait. Turning runs through the LookAt overloads, at once or as a separate
 * routine beside the move.
 */
#include <limits>

#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/utility/positions.h"
#include "fx/actor/actor_root_motion.h"

using engine::Distance;
using engine::Time::Delta;

namespace {

// The smallest positive float, so comparing with it in effect asks whether a delay or distance is
// above zero.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
// An actor nearer to its start than this counts as returned.
constexpr float AtOriginDistance = 0.05f;
// Chooses between the two turns in ResetRotation; wider than AtOriginDistance, so an actor that
// counts as returned gets the short eased turn.
constexpr float NearOriginDistance = 0.25f;
constexpr float LongestWaitForTargets = 2;
// Below this distance the direction to the point is too short to give a usable rotation.
constexpr float ClosestLookPoint = 0.001f;
constexpr float EasedLookTime = 0.5f;

/// None outside a battle.
Ref<SceneObject> StartOf(const Ref<ActorController>& actor)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    return actor && battle ? battle->GetObjectStartPosition(actor->OwnerID, actor->PositionIndex) : nullptr;
}

// Both references must be set; callers test them first.
float DistanceBetween(const Ref<ActorController>& actor, const Ref<SceneObject>& place)
{
    return Distance(actor->Object()->Position(), place->Position());
}

/// Turns the object by that share of the way, and keeps it upright.
void TurnTowards(SceneObject& object, Vec3 point, float share)
{
    // Slerp starts from the present rotation, so the share applies to the angle still left: with
    // 90 degrees to go, 0.5 turns 45, and another 0.5 turns half of the rest.
    const Quat turned = engine::Slerp(object.Rotation(), engine::LookRotation(point - object.Position()), share);
    object.SetEulerAngles({0, engine::EulerAngles(turned).y, 0});
}

// Calling an empty std::function throws, and callers may pass no callback.
void Call(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

}  // namespace

// A delay of zero or less runs the callback without giving up a frame.
Routine AbilityController::DelayRoutine(float delay, Callback callback)
{
    if (delay >= Epsilon)
        co_await Seconds(delay);
    Call(callback);
}

void AbilityController::WaitForTargetOriginReturn(Callback callback)
{
    StartRoutine(TargetOriginReturnRoutine(std::move(callback)));
}

// Start places are looked up once, while positions and deaths are read anew every frame. The
// callback runs whether the others got home or the time ran out.
Routine AbilityController::TargetOriginReturnRoutine(Callback callback)
{
    const auto places = Actor->GetActorsOfFaction(AbilityFactionType, true).Map([](const Ref<ActorController>& actor) {
        return std::pair(actor, StartOf(actor));
    });
    // The ability's own actor is left out, as are dead actors and those without a start place, so
    // none of them can hold up the wait.
    const auto isAway = [this](const auto& place) {
        const auto& [actor, start] = place;
        return actor && start && actor != Actor && !actor->Dead() && DistanceBetween(actor, start) >= AtOriginDistance;
    };
    // Caps the wait: with frames of 0.5 the loop waits at 0, 0.5, 1 and 1.5, then gives up at 2.
    for (float waited = 0; waited < LongestWaitForTargets && places.Any(isAway); waited += Delta())
        co_await NextFrame();
    Call(callback);
}

Routine AbilityController::WaitForMovingComplete(Callback callback)
{
    co_await While([this] { return MovingActor; });
    Call(callback);
}

Routine AbilityController::MoveToTargetRoutine()
{
    LookAt(Actor, _targets, false);
    if (UseRootMotion)
        co_await ApproachByRootMotion();
    else
        co_await ApproachByCurve();
    // Cleared after the approach is over, because the awaited routine returns only then.
    SetAnimBool(MovingToTarget, false);
}

// Not a coroutine itself: it works out the path and returns the routine of MoveCurveRoutine, which
// takes its arguments by value and so doesn't depend on these locals.
Routine AbilityController::ApproachByCurve()
{
    const Vec3 start = Actor->Object()->Position();
    const Vec3 way = GameplayUtility::GetAveragePosition(_targets) - start;
    // Stops MinUseDistance short of the targets' average: 5 away with a minimum of 2 gives a move
    // of 3. An actor already inside that distance stays practically where it is instead of backing
    // off.
    const Vec3 end = start + engine::Normalized(way) * std::max(engine::Length(way) - MinUseDistance, Epsilon);
    const float duration = OverrideMoveToTargetTime ? MoveToTargetTime : ParentRootMotion->JumpForwardTime;
    const engine::Curve& curve = OverrideMoveToTargetCurve ? MoveToTargetCurve : ParentRootMotion->JumpForwardCurve;
    return MoveCurveRoutine(start, end, duration, curve, true);
}

// The loop only turns the actor and watches how far it has come; its position is corrected once,
// at the end.
Routine AbilityController::ApproachByRootMotion()
{
    const Ref<SceneObject> body = Actor->Object();
    const Vec3 aim = GameplayUtility::GetAveragePosition(_targets);
    const Vec3 stop = aim - engine::Normalized(aim - body->Position()) * MinUseDistance;
    // Ends the approach when the rest is no longer than LastMotion, or when the stop point is no
    // longer ahead. The second test catches an overshoot, after which the distance would grow
    // again.
    const auto hasFurtherToGo = [&] {
        const Vec3 rest = stop - body->Position();
        return engine::Length(rest) > ParentRootMotion->LastMotion && glm::dot(rest, body->Forward()) > 0;
    };
    while (_state == AbilityStates::MOVE_TO_TARGET && !_targets.IsEmpty() && Actor && hasFurtherToGo()) {
        LookAt(Actor, _targets, false);
        co_await NextFrame();
    }
    if (!Actor)
        co_return;

    // With game time sped up the body is put on the stop point directly; otherwise a gap within
    // MOVEMENT_BUFFER is left as it is.
    if (BattleManager::Instance()->GameTimeScale() > 1)
        body->SetPosition(stop);
    else if (Distance(body->Position(), stop) > MOVEMENT_BUFFER)
        EaseMove(body->Position(), stop, MOVEMENT_BUFFER);
}

// Waits until root motion has carried the actor more than RETURN_TO_ORIGIN_DIST from its start,
// then switches on the return animation. Without root motion or a start place it ends at once.
Routine AbilityController::ActionRoutine()
{
    const Ref<SceneObject> start = StartOf(Actor);
    while (UseRootMotion && _state == AbilityStates::ACTION && Actor && start) {
        if (DistanceBetween(Actor, start) > RETURN_TO_ORIGIN_DIST) {
            SetAnimBool(MovingToOrigin, true);
            LookAt(Actor, _targets, false);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine AbilityController::MoveToOriginRoutine()
{
    const Ref<SceneObject> start = StartOf(Actor);
    if (start && DistanceBetween(Actor, start) > Epsilon) {
        const float duration = OverrideMoveToOriginTime ? MoveToOriginTime : ParentRootMotion->JumpBackTime;
        const engine::Curve curve = OverrideMoveToOriginCurve ? MoveToOriginCurve : ParentRootMotion->JumpBackCurve;
        // Called before the move, so it measures the distance from where the action ended. It
        // starts its own routine, and the turn runs alongside the way home.
        ResetRotation();
        ResetAnimTrigger(ForceIdle);
        // Passes false for lookAtTarget, since facing the targets each frame would undo the turn
        // started above.
        co_await MoveCurveRoutine(Actor->Object()->Position(), start->Position(), duration, curve, false);
    }
    // Cleared even when the actor was already home and no move took place.
    SetAnimBool(MovingToOrigin, false);
}

Routine AbilityController::MoveCurveRoutine(
    Vec3 start, Vec3 end, float duration, engine::Curve curve, bool lookAtTarget, Callback callback)
{
    // Lets one curve move run at a time; two together would overwrite each other's position.
    co_await While([this] { return ActiveMoveRoutines > 0; });

    ++ActiveMoveRoutines;
    // A duration of zero skips the loop, so nothing is divided by it. With 0.5 and frames of 0.125
    // the fractions are 0, 0.25, 0.5 and 0.75.
    for (float elapsed = 0; elapsed < duration && duration > Epsilon && Actor; elapsed += Delta()) {
        Actor->Object()->SetPosition(GameplayUtility::GetMoveFromCurve(start, end, elapsed / duration, curve));
        if (lookAtTarget)
            LookAt(Actor, _targets, false);
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the end point has to be set here.
    if (Actor)
        Actor->Object()->SetPosition(end);
    // Reached even when the actor vanished, or later moves would wait forever. It comes before the
    // callback, so a move started there finds this one finished.
    --ActiveMoveRoutines;
    Call(callback);
}

// Moves at an even pace and neither waits for ActiveMoveRoutines nor raises it.
Routine AbilityController::EaseMoveRoutine(Vec3 current, Vec3 target, float duration)
{
    for (float elapsed = 0; elapsed < duration && Actor; elapsed += Delta()) {
        Actor->Object()->SetPosition(engine::Lerp(current, target, elapsed / duration));
        co_await NextFrame();
    }
    if (Actor)
        Actor->Object()->SetPosition(target);
}

void AbilityController::LookAt(const Ref<ActorController>& actor, const Actors& targets, bool ease)
{
    if (!actor)
        return;
    List<Ref<SceneObject>> objects;
    for (const Ref<ActorController>& target : targets) {
        if (target)
            objects.Add(target->Object());
    }
    LookAt(actor->Object(), objects, ease);
}

void AbilityController::LookAt(const Ref<SceneObject>& object, const Ref<SceneObject>& target, bool ease)
{
    LookAt(object, List<Ref<SceneObject>>{target}, ease);
}

// The other two overloads end here. With LookAtTargets off it does nothing, but ResetRotation can
// still turn the object by starting LookAtRoutine itself.
void AbilityController::LookAt(const Ref<SceneObject>& object, const List<Ref<SceneObject>>& targets, bool ease)
{
    const List<Ref<SceneObject>> present
        = targets.FindAll([](const Ref<SceneObject>& target) { return target != nullptr; });
    if (!object || !LookAtTargets || present.IsEmpty())
        return;
    Vec3 point;
    // Sums each target's share of the average: x positions 2 and 6 add 1 and 3, giving 4.
    for (const Ref<SceneObject>& target : present)
        point += target->Position() / static_cast<float>(present.Count());
    if (Distance(point, object->Position()) <= ClosestLookPoint)
        return;

    // The eased turn keeps this point and doesn't follow targets that move meanwhile.
    if (ease)
        StartRoutine(LookAtRoutine(object, point, EasedLookTime));
    else
        object->LookAt(point);
}

Routine AbilityController::LookAtRoutine(Ref<SceneObject> source, Vec3 target, float easeTime)
{
    for (float elapsed = 0; elapsed < easeTime && source; elapsed += Delta()) {
        TurnTowards(*source, target, elapsed / easeTime);
        co_await NextFrame();
    }
}

Routine AbilityController::LookAtRoutine(Ref<SceneObject> source, Vec3 target, engine::Curve curve, float easeTime)
{
    // Gives way as soon as an ability is moving the actor to a target, because that approach turns
    // the actor too.
    const auto isFreeToTurn = [this] { return Actor && Actor->AbilityMovingToTargetCount() <= 0; };
    for (float elapsed = 0; elapsed < easeTime && source && isFreeToTurn(); elapsed += Delta()) {
        TurnTowards(*source, target, curve.Evaluate(elapsed / easeTime));
        co_await NextFrame();
    }
}

Ref<SceneObject> AbilityController::GetDefaultRotationTarget() const
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    return battle && Actor ? battle->GetOwnerLookPosition(Actor->OwnerID) : nullptr;
}

void AbilityController::ResetRotation()
{
    const Ref<SceneObject> ahead = GetDefaultRotationTarget();
    if (!ahead)
        return;

    // Actor needs no test of its own from here on: `ahead` is null without it.
    const Ref<SceneObject> start = StartOf(Actor);
    if (start && DistanceBetween(Actor, start) <= NearOriginDistance) {
        LookAt(Actor->Object(), ahead, true);
        return;
    }
    const ActorRootMotion& motion = *ParentRootMotion;
    StartRoutine(
        LookAtRoutine(Actor->Object(), ahead->Position(), motion.ResetRotationCurve, motion.ResetRotationTime));
}
