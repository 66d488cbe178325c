/*
 * Decides whether an effect may be used on a target, by conditions and by what earlier outputs
 * did. `Validate` drops the requirements whose conditions fail, then walks the outputs from the
 * newest back and asks `Accepts` about them until enough different effects have matched.
 * `CanOverwrite` takes the groups it is given and validates none itself. Nothing is kept between
 * calls, so an answer holds only for the outputs known at that moment.
 */
#include "battle/rules/effects/dependency_group.h"

#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_manager.h"
#include "client/data/tables/battle/property_data.h"

using ZANTHLogic::Condition;

void DependencyRequirementInfo::Describe(base::Type<DependencyRequirementInfo>& type)
{
    type.Field("ID", &DependencyRequirementInfo::ID)
        .Field("Family", &DependencyRequirementInfo::Family)
        .Field("SameSource", &DependencyRequirementInfo::SameSource)
        .Field("NotSameSource", &DependencyRequirementInfo::NotSameSource)
        .Field("SameTarget", &DependencyRequirementInfo::SameTarget)
        .Field("NotSameTarget", &DependencyRequirementInfo::NotSameTarget)
        .Field("CheckPreviousOutput", &DependencyRequirementInfo::CheckPreviousOutput)
        .Field("CheckActiveOnly", &DependencyRequirementInfo::CheckActiveOnly)
        .Field("Conditions", &DependencyRequirementInfo::Conditions);
}

bool DependencyRequirementInfo::Accepts(
    const OutputData& earlier, const Ref<ActorController>& source, const Ref<ActorController>& target) const
{
    if (!CheckPreviousOutput)
        return true;
    // Each pair of flags works alike: with both off, any source or target will do, and with both
    // on, none will. By default only `SameTarget` is on, so an output on another actor is refused
    // whoever made it.
    if (earlier.Source == source ? NotSameSource : SameSource)
        return false;
    if (earlier.Target == target ? NotSameTarget : SameTarget)
        return false;
    if ((!ID.empty() && ID != earlier.ID()) || (!Family.empty() && Family != earlier.Data->Family))
        return false;
    return !CheckActiveOnly || earlier.IsActive();
}

std::string DependencyRequirementInfo::DependencyInfoName() const
{
    return "DependencyInfo:" + ID + (Family.empty() ? "" : ":" + Family);
}

void DependencyOverwriteInfo::Describe(base::Type<DependencyOverwriteInfo>& type)
{
    type.Field("ID", &DependencyOverwriteInfo::ID);
}

void DependencyGroup::Describe(base::Type<DependencyGroup>& type)
{
    type.Field("IgnorePropertyDependency", &DependencyGroup::IgnorePropertyDependency)
        .Field("TargetAsconditional", &DependencyGroup::TargetAsconditional)
        .Field("Dependencies", &DependencyGroup::Dependencies)
        .Field("Overwrites", &DependencyGroup::Overwrites)
        .Field("LogicType", &DependencyGroup::LogicType);
}

bool DependencyGroup::CanOverwrite(
    const Ptr<PropertyController>& p, const List<Ptr<DependencyGroup>>& validDependencies)
{
    return validDependencies.Any([&p](const Ptr<DependencyGroup>& group) {
        return group->Overwrites.Any([&p](const auto& overwrite) { return overwrite->ID == p->ID; });
    });
}

bool DependencyGroup::Validate(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const List<Ptr<OutputAction>>& previous) const
{
    if (!source || !target || !OutputManager::Instance() || !BattleManager::Instance())
        return false;
    if (Dependencies.IsEmpty())
        return true;

    const auto usable = Dependencies.FindAll([&](const Ptr<DependencyRequirementInfo>& requirement) {
        return Condition::CheckAll(TargetAsconditional ? target : source, requirement->Conditions, LogicType, source);
    });
    if (usable.IsEmpty())
        return false;

    // The count includes requirements whose conditions failed. With AND and three dependencies,
    // three different effects must match even when only two requirements are usable.
    const int needed = LogicType == Condition::LogicTypes::OR ? 1 : Dependencies.Count();
    // This is a copy, so adding the outputs of the current activation leaves the ledger alone.
    // They go last, which makes them the first to be looked at after `Reverse`.
    auto history = OutputManager::GetAllOutputData();
    for (const auto& action : previous)
        history.AddRange(action->Outputs);
    // With no output to match, only requirements that ask for none can count.
    if (history.IsEmpty())
        return PassThresholdCheck(
            usable.Count([](const auto& requirement) { return !requirement->CheckPreviousOutput; }), needed);

    // Each effect counts once, but one requirement may account for several effects.
    List<std::string> matched;
    history.Reverse();
    for (const auto& earlier : history) {
        // An id enters `matched` only once accepted, so an older output of the same effect is
        // still tried after a newer one was refused.
        if (!earlier || !earlier->Data || matched.Contains(earlier->ID()))
            continue;
        if (usable.Any([&](const auto& requirement) { return requirement->Accepts(*earlier, source, target); }))
            matched.Add(earlier->ID());
        if (PassThresholdCheck(matched.Count(), needed))
            return true;
    }
    return false;
}

std::string DependencyGroup::DisplayName() const
{
    return "Dependent On: " + std::to_string(Dependencies.Count());
}
