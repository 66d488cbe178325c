#include "battle/rules/utility/positions.h"

#include "base/not_built.h"

namespace GameplayUtility {

auto GetPositionDelta(Vec3 a, Vec3 b) -> Vec3
{
    NOT_BUILT();
    return {};
}

auto GetPositionDelta(const Ref<ActorController>& a, const Ref<ActorController>& b) -> Vec3
{
    NOT_BUILT();
    return {};
}

auto GetPositionDistance(Vec3 a, Vec3 b) -> float
{
    NOT_BUILT();
    return {};
}

auto GetPositionDistance(const Ref<ActorController>& a, const Ref<ActorController>& b) -> float
{
    NOT_BUILT();
    return {};
}

auto GetTargetDirection(Vec3 a, Vec3 b) -> Vec3
{
    NOT_BUILT();
    return {};
}

auto GetTargetDirection(const Ref<ActorController>& a, const Ref<ActorController>& b) -> Vec3
{
    NOT_BUILT();
    return {};
}

auto GetAveragePosition(const List<Ref<ActorController>>& targets) -> Vec3
{
    NOT_BUILT();
    return {};
}

auto GetPositionDistanceAverage(const Ref<ActorController>& a, const List<Ref<ActorController>>& b) -> float
{
    NOT_BUILT();
    return {};
}

auto GetMoveFromCurve(Vec3 start, Vec3 end, float time, const engine::Curve& curve) -> Vec3
{
    NOT_BUILT();
    return {};
}

auto GetMoveFromFrame(Vec3 current, Vec3 target, float time, Vec3& velocity) -> Vec3
{
    NOT_BUILT();
    return {};
}

auto GetMoveFromFrame(
    const Ref<ActorController>& current, const Ref<ActorController>& target, float time, Vec3& velocity) -> Vec3
{
    NOT_BUILT();
    return {};
}

}  // namespace GameplayUtility
