#include "battle/rules/effects/dependency_group.h"

#include "base/not_built.h"

void DependencyRequirementInfo::Describe(base::Type<DependencyRequirementInfo>& type)
{
    NOT_BUILT();
}

auto DependencyRequirementInfo::Accepts(
    const OutputData& earlier, const Ref<ActorController>& source, const Ref<ActorController>& target) const -> bool
{
    NOT_BUILT();
    return {};
}

auto DependencyRequirementInfo::DependencyInfoName() const -> std::string
{
    NOT_BUILT();
    return {};
}

void DependencyOverwriteInfo::Describe(base::Type<DependencyOverwriteInfo>& type)
{
    NOT_BUILT();
}

void DependencyGroup::Describe(base::Type<DependencyGroup>& type)
{
    NOT_BUILT();
}

auto DependencyGroup::CanOverwrite(
    const Ptr<PropertyController>& p, const List<Ptr<DependencyGroup>>& validDependencies) -> bool
{
    NOT_BUILT();
    return {};
}

auto DependencyGroup::Validate(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const List<Ptr<OutputAction>>& previous) const -> bool
{
    NOT_BUILT();
    return {};
}

auto DependencyGroup::DisplayName() const -> std::string
{
    NOT_BUILT();
    return {};
}
