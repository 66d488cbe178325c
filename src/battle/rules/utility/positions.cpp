/*
 * Computes offsets, distances, directions and movement steps between points or actors. The actor
 * forms check for missing actors, read the positions and pass them to the vector forms. Nothing is
 * moved here: a caller applies the result itself.
 */
#include "battle/rules/utility/positions.h"

#include "battle/actors/actor_controller.h"
#include "battle/rules/utility/sides.h"
#include "engine/scene/time.h"

namespace GameplayUtility {

namespace {

Vec3 PositionOf(const Ref<ActorController>& actor)
{
    return actor->Object()->Position();
}

}  // namespace

// Points from a to b: x going from 1 to 4 gives 3.
Vec3 GetPositionDelta(Vec3 a, Vec3 b)
{
    return b - a;
}

Vec3 GetPositionDelta(const Ref<ActorController>& a, const Ref<ActorController>& b)
{
    return a && b ? GetPositionDelta(PositionOf(a), PositionOf(b)) : Vec3(0);
}

float GetPositionDistance(Vec3 a, Vec3 b)
{
    return glm::distance(a, b);
}

float GetPositionDistance(const Ref<ActorController>& a, const Ref<ActorController>& b)
{
    // A missing actor gives 0, which looks the same as two actors standing on one spot.
    return glm::length(GetPositionDelta(a, b));
}

Vec3 GetTargetDirection(Vec3 a, Vec3 b)
{
    const float distance = GetPositionDistance(a, b);
    // The test avoids a division by zero when the two points coincide.
    return distance > 0 ? (b - a) / distance : Vec3(0);
}

Vec3 GetTargetDirection(const Ref<ActorController>& a, const Ref<ActorController>& b)
{
    return a && b ? GetTargetDirection(PositionOf(a), PositionOf(b)) : Vec3(0);
}

Vec3 GetAveragePosition(const List<Ref<ActorController>>& targets)
{
    // Missing actors are dropped here, so they neither pull the average towards zero nor count in
    // the divisor. With x at 2, none and 6, the result is 8 / 2 = 4.
    const auto objects = ActorListToSceneObjectList(targets);
    Vec3 sum(0);
    for (const auto& object : objects)
        sum += object->Position();
    return objects.IsEmpty() ? sum : sum / static_cast<float>(objects.Count());
}

float GetPositionDistanceAverage(const Ref<ActorController>& a, const List<Ref<ActorController>>& b)
{
    return a ? GetPositionDistance(PositionOf(a), GetAveragePosition(b)) : 0;
}

Vec3 GetMoveFromCurve(Vec3 start, Vec3 end, float time, const engine::Curve& curve)
{
    // A curve value of 0 gives the start and 1 the end; values outside that range overshoot. From
    // 2 to 10, a value of 0.25 gives 4.
    return start + (end - start) * curve.Evaluate(time);
}

Vec3 GetMoveFromFrame(Vec3 current, Vec3 target, float time, Vec3& velocity)
{
    // The velocity is read and updated by each step, so a caller must pass the same variable from
    // frame to frame for one movement.
    return engine::SmoothDamp(current, target, velocity, time, engine::Time::Delta());
}

Vec3 GetMoveFromFrame(
    const Ref<ActorController>& current, const Ref<ActorController>& target, float time, Vec3& velocity)
{
    return current && target ? GetMoveFromFrame(PositionOf(current), PositionOf(target), time, velocity) : Vec3(0);
}

}  // namespace GameplayUtility
