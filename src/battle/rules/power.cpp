#include "battle/rules/power.h"

#include "base/not_built.h"

namespace GameplayUtility {

auto IsDamageLike(const Ptr<PropertyData>& data) -> bool
{
    NOT_BUILT();
    return {};
}

auto CanDisplayPower(const Ptr<PropertyData>& data) -> bool
{
    NOT_BUILT();
    return {};
}

auto CanUsePowBoost(const Ptr<PropertyData>& data) -> bool
{
    NOT_BUILT();
    return {};
}

auto CanUsePowMod(const Ptr<PropertyData>& data) -> bool
{
    NOT_BUILT();
    return {};
}

auto CanUseAttackBoost(const Ptr<PropertyData>& data) -> bool
{
    NOT_BUILT();
    return {};
}

auto HasFamilyClass(const Ptr<PropertyData>& data, std::string_view familyClass) -> bool
{
    NOT_BUILT();
    return {};
}

auto GetActorAttribute(const Ref<ActorController>& actor, const Ptr<PropertyData>& propertyData, bool getInitial) -> int
{
    NOT_BUILT();
    return {};
}

auto GetActorAttackFactor(int sourceAttribute) -> int
{
    NOT_BUILT();
    return {};
}

auto GetActorDefenseFactor(const Ref<ActorController>& target) -> int
{
    NOT_BUILT();
    return {};
}

auto GetAdaptiveMultiplier(int enemyCount) -> int
{
    NOT_BUILT();
    return {};
}

auto AbilityAdaptiveModToBoostFactor(int mod) -> int
{
    NOT_BUILT();
    return {};
}

auto ScaleByEnemiesLeft(int value, const Ref<AbilityController>& ability) -> int
{
    NOT_BUILT();
    return {};
}

auto GetPowerBoostFactorForTarget(int boost, const Ref<AbilityController>& ability, GameplayCommon::TargetTypes target)
    -> int
{
    NOT_BUILT();
    return {};
}

auto CalculateAbilityPowerGrowth(const Ptr<PropertyController>& property, const Ref<AbilityController>& ability,
    const Ptr<Ability>& abilityBase, int modifier, int boost, int overrideLevel) -> int
{
    NOT_BUILT();
    return {};
}

auto CalculateAbilityPowerGrowth(const Ref<AbilityController>& ability, const Ptr<Ability>& abilityBase,
    const Ptr<PropertyController>& property, int overrideLevel) -> int
{
    NOT_BUILT();
    return {};
}

auto GetPropertyPowerValue(PropertyValueType valueType, const Ref<ActorController>& source,
    const Ptr<Character>& sourceData, const Ref<ActorController>& target, const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property, const Ptr<PropertyData>& data, int overrideLevel) -> int
{
    NOT_BUILT();
    return {};
}

auto GetPropertyPowerValue(PropertyValueType valueType, const Ref<ActorController>& source,
    const Ref<ActorController>& target, const Ref<AbilityController>& ability, const Ptr<PropertyController>& property,
    const Ptr<PropertyData>& data, int overrideLevel) -> int
{
    NOT_BUILT();
    return {};
}

auto GetPropertyPowerValue(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const Ptr<OutputData>& info, int overrideLevel) -> int
{
    NOT_BUILT();
    return {};
}

auto GetPropertyPowerValue(const Ptr<Character>& sourceData, const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property, const Ptr<PropertyData>& data, int overrideLevel) -> int
{
    NOT_BUILT();
    return {};
}

}  // namespace GameplayUtility
