#include "battle/rules/outputs/output_manager.h"

#include "base/not_built.h"

void OutputManager::ReadyAction(const Ref<IOutputActivator>& activator, const Ref<ZANTHLogic::IConditional>& initiator,
    const Ref<ActorController>& target, bool forceHit)
{
    NOT_BUILT();
}

void OutputManager::ReadyAction(const Ref<IOutputActivator>& activator, const Ref<ZANTHLogic::IConditional>& initiator,
    const List<Ref<ActorController>>& targets)
{
    NOT_BUILT();
}

void OutputManager::ReadyAndActivateAction(std::string_view propertyID, const Ref<IOutputActivator>& activator,
    const Ref<ZANTHLogic::IConditional>& initiator, const Ref<ActorController>& target, int primaryActionID,
    int secondaryActionID, bool forceHit)
{
    NOT_BUILT();
}

void OutputManager::ActivateGenericAction(int uniqueGameID, const std::string& attribute, int count, int amount,
    const Ref<ActorController>& source, const Ref<ActorController>& target)
{
    NOT_BUILT();
}

auto OutputManager::GetAllOutputData(int sinceTurn, int currentTurn) -> List<Ptr<OutputData>>
{
    NOT_BUILT();
    return {};
}

auto OutputManager::BuildActionSetFromOutputList(const List<Ptr<OutputData>>& outputData) -> ActionTable
{
    NOT_BUILT();
    return {};
}

auto OutputManager::GetGenericOutputActionID(
    int uniqueGameID, std::string_view id, int count, int primaryID, int secondaryID) -> std::string
{
    NOT_BUILT();
    return {};
}

auto OutputManager::GetActionsByGroupID(std::string_view id) const -> List<Ptr<OutputAction>>
{
    NOT_BUILT();
    return {};
}

auto OutputManager::GetOutputFromGroup(std::string_view groupID, std::string_view propertyID) const -> Ptr<OutputData>
{
    NOT_BUILT();
    return {};
}

auto OutputManager::GetSecondaryActionsForPrimaryAction(const Ptr<OutputAction>& action) const
    -> List<Ptr<OutputAction>>
{
    NOT_BUILT();
    return {};
}

void OutputManager::Store(const List<Ptr<OutputAction>>& actions)
{
    NOT_BUILT();
}
