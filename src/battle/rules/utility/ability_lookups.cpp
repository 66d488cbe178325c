#include "battle/rules/utility/ability_lookups.h"

#include "base/not_built.h"

namespace GameplayUtility {

auto GetDefaultAbility(std::string_view character) -> std::string
{
    NOT_BUILT();
    return {};
}

auto GetAbilityRow(const Ref<AbilityController>& ability) -> Ptr<AbilityData>
{
    NOT_BUILT();
    return {};
}

auto GetAbilityElementType(const Ref<AbilityController>& ability) -> GameplayCommon::ElementTypes
{
    NOT_BUILT();
    return {};
}

auto GetAbilityClassType(const Ref<AbilityController>& ability) -> GameplayCommon::ClassTypes
{
    NOT_BUILT();
    return {};
}

auto GetAbilityAffinityType(const Ref<AbilityController>& ability) -> GameplayCommon::AffinityTypes
{
    NOT_BUILT();
    return {};
}

auto GetFirstFamilyID(const Ptr<Ability>& a) -> std::string
{
    NOT_BUILT();
    return {};
}

auto CreatePropertyIcon(const std::string& family, const Ref<SceneObject>& parent) -> Ref<SceneObject>
{
    NOT_BUILT();
    return {};
}

}  // namespace GameplayUtility
