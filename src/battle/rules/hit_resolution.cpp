#include "battle/rules/hit_resolution.h"

#include "base/not_built.h"

namespace GameplayUtility {

auto CheckPropertyProc(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo) -> bool
{
    NOT_BUILT();
    return {};
}

auto GetActorEvasionFactor(const Ref<ActorController>& target) -> int
{
    NOT_BUILT();
    return {};
}

auto CalculateInitialMod(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const Ptr<OutputData>& outputInfo, int hitValue) -> int
{
    NOT_BUILT();
    return {};
}

auto CheckCriticalHit(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const Ptr<OutputData>& outputInfo, bool debugForce) -> bool
{
    NOT_BUILT();
    return {};
}

auto GetActorCriticalFactor(const Ref<ActorController>& source) -> int
{
    NOT_BUILT();
    return {};
}

auto CalculateCriticalHitBonus(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo) -> int
{
    NOT_BUILT();
    return {};
}

auto AffinityBeats(GameplayCommon::AffinityTypes attacker, GameplayCommon::AffinityTypes defender) -> bool
{
    NOT_BUILT();
    return {};
}

auto CalculateAffinityBonus(
    const Ref<ActorController>& source, const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo) -> int
{
    NOT_BUILT();
    return {};
}

auto ProcessElementalBonus(
    const Ref<ActorController>& source, const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo) -> int
{
    NOT_BUILT();
    return {};
}

void CleansePropertiesByTypes(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo)
{
    NOT_BUILT();
}

auto ApplyPropertyToAttribute(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo) -> int
{
    NOT_BUILT();
    return {};
}

auto CheckFamilyForTurnShuffle(const Ptr<PropertyData>& data) -> bool
{
    NOT_BUILT();
    return {};
}

}  // namespace GameplayUtility
