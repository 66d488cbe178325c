#pragma once

#include "battle/rules/battle_types.h"
#include "engine/scene/curve.h"
#include "engine/scene/scene_object.h"

// Position arithmetic for moves. The forms that take actors give zero when one is missing.

namespace GameplayUtility {

Vec3 GetPositionDelta(Vec3 a, Vec3 b);
Vec3 GetPositionDelta(const Ref<ActorController>& a, const Ref<ActorController>& b);
float GetPositionDistance(Vec3 a, Vec3 b);
float GetPositionDistance(const Ref<ActorController>& a, const Ref<ActorController>& b);
/// Zero when both are at one place.
Vec3 GetTargetDirection(Vec3 a, Vec3 b);
Vec3 GetTargetDirection(const Ref<ActorController>& a, const Ref<ActorController>& b);

Vec3 GetAveragePosition(const List<Ref<ActorController>>& targets);
/// From `a` to the average position of `b`.
float GetPositionDistanceAverage(const Ref<ActorController>& a, const List<Ref<ActorController>>& b);

Vec3 GetMoveFromCurve(Vec3 start, Vec3 end, float time, const engine::Curve& curve);
/// This frame's step of a spring that reaches the target in about `time` seconds.
Vec3 GetMoveFromFrame(Vec3 current, Vec3 target, float time, Vec3& velocity);
Vec3 GetMoveFromFrame(
    const Ref<ActorController>& current, const Ref<ActorController>& target, float time, Vec3& velocity);

}  // namespace GameplayUtility
