#include "battle/rules/card_figures.h"

#include "base/not_built.h"

namespace GameplayUtility {

auto GetAbilityPowerValue(const Ref<AbilityController>& ability, int overrideLevel, const Ref<ActorController>& target)
    -> int
{
    NOT_BUILT();
    return {};
}

auto GetAbilityDefaultBattlePowerValue(const Ref<AbilityController>& ability) -> int
{
    NOT_BUILT();
    return {};
}

auto GetAbilityBasePowerValue(
    const Ref<AbilityController>& ability, const Ref<ActorController>& target, int overrideLevel) -> int
{
    NOT_BUILT();
    return {};
}

auto GetAbilityDefaultPowerValue(const Ref<AbilityController>& ability, int overrideLevel) -> int
{
    NOT_BUILT();
    return {};
}

auto GetAbilityDebugPowerValue(const Ref<AbilityController>& ability, int level) -> int
{
    NOT_BUILT();
    return {};
}

auto GetPropertyPreviewValue(const Ref<AbilityController>& ability, const Ptr<PropertyController>& property,
    bool applyBonuses, bool applyReductions) -> AbilityPowerPreviewInfo
{
    NOT_BUILT();
    return {};
}

auto GetAbilityPowerValuePreview(const Ref<AbilityController>& ability) -> AbilityPowerPreviewInfo
{
    NOT_BUILT();
    return {};
}

auto GetStatsComparisonToInitial(const Ref<ActorController>& actor, const Ref<AbilityController>& ability) -> int
{
    NOT_BUILT();
    return {};
}

auto ReplacePowerStringInDescription(std::string_view abilityID, const std::string& description) -> std::string
{
    NOT_BUILT();
    return {};
}

}  // namespace GameplayUtility
