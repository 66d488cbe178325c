#include "battle/rules/hazards/hazard_manager.h"

#include "base/not_built.h"

void HazardManager::Init(const List<std::string>& hazardStrings, const List<std::string>& consumables)
{
    NOT_BUILT();
}

void HazardManager::AddPassiveAbilities(const List<Ref<ActorController>>& actors)
{
    NOT_BUILT();
}

auto HazardManager::ProcessHazards(int input, const Ref<ActorController>& target, const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property) -> int
{
    NOT_BUILT();
    return {};
}

auto HazardManager::ProcessHazards(int input, const Ref<ActorController>& target, GameplayCommon::HazardTypes htype)
    -> int
{
    NOT_BUILT();
    return {};
}

auto HazardManager::ProcessHazards(int input, const Ref<ActorController>& target, const Ptr<ActiveProperty>& a) -> int
{
    NOT_BUILT();
    return {};
}

void HazardManager::CountHazardDurations(const Ref<ActorController>& target)
{
    NOT_BUILT();
}

auto HazardManager::GetFirstHazard() -> Ptr<HazardController>
{
    NOT_BUILT();
    return {};
}

auto HazardManager::GetActiveComsumables(const Ref<ActorController>& target) -> ActivePropertyMap
{
    NOT_BUILT();
    return {};
}

auto HazardManager::ParseHazardDatas(const List<std::string>& ids) -> List<Ptr<HazardData>>
{
    NOT_BUILT();
    return {};
}

auto HazardManager::GetHazardLocalizedTitle(const Ptr<HazardController>& controller, bool color) -> std::string
{
    NOT_BUILT();
    return {};
}

auto HazardManager::GetHazardLocalizedTitles(const List<std::string>& hazardStrings, bool color) -> List<std::string>
{
    NOT_BUILT();
    return {};
}

auto HazardManager::GetHazardIcon(const Ptr<HazardController>& controller) -> Ptr<engine::Sprite>
{
    NOT_BUILT();
    return {};
}

auto HazardManager::GetHazardIcons(const List<std::string>& hazardStrings) -> List<Ptr<engine::Sprite>>
{
    NOT_BUILT();
    return {};
}

auto HazardManager::PropertyIconTemplateToCallout(std::string_view s) -> std::string
{
    NOT_BUILT();
    return {};
}

void HazardManager::PreloadIconIndexDictionary()
{
    NOT_BUILT();
}

auto HazardManager::HazardsOn(const Ref<ActorController>& actor) -> List<Ptr<HazardController>>
{
    NOT_BUILT();
    return {};
}
