/*
 * Keeps the hits and generic changes of a battle in one table keyed by action id, so that what was
 * computed once can be found, landed or replayed later. An activator builds the actions, `Store`
 * files them, and `ReadyAndActivateAction` lands a single effect through the stored action. A
 * generic change is readied, applied and filed in one call. For a replay, `GetAllOutputData`
 * flattens the table into records, `BuildActionSetFromOutputList` regroups them by id, and
 * `ApplyPreviousHistory` puts the result in place of the whole table.
 */
#include "battle/rules/outputs/output_manager.h"

#include "battle/actors/actor_controller.h"
#include "battle/rules/effects/actor_attribute_mappings.h"

using OutputManagerUtility::PrimaryHit;

void OutputManager::ReadyAction(const Ref<IOutputActivator>& activator, const Ref<ZANTHLogic::IConditional>& initiator,
    const Ref<ActorController>& target, bool forceHit)
{
    if (const auto ledger = Instance())
        ledger->Store(activator->CreateOutputActionSet({target}, initiator, forceHit));
}

void OutputManager::ReadyAction(const Ref<IOutputActivator>& activator, const Ref<ZANTHLogic::IConditional>& initiator,
    const List<Ref<ActorController>>& targets)
{
    if (const auto ledger = Instance())
        ledger->Store(activator->CreateOutputActionSet(targets, initiator, false));
}

// The id is worked out before anything is built, so later effects of the same hit reuse the stored
// action. The second lookup is needed because the activator's set may not hold this id, and then
// nothing lands.
void OutputManager::ReadyAndActivateAction(std::string_view propertyID, const Ref<IOutputActivator>& activator,
    const Ref<ZANTHLogic::IConditional>& initiator, const Ref<ActorController>& target, int primaryActionID,
    int secondaryActionID, bool forceHit)
{
    const auto ledger = Instance();
    if (!ledger)
        return;
    const std::string id = activator->GetOutputActionID(primaryActionID, secondaryActionID);
    if (!ledger->HasActionID(id))
        ReadyAction(activator, initiator, target, forceHit);
    if (const auto action = ledger->GetAction(id))
        action->ActivateOutput(propertyID);
}

void OutputManager::ActivateGenericAction(int uniqueGameID, const std::string& attribute, int count, int amount,
    const Ref<ActorController>& source, const Ref<ActorController>& target)
{
    const auto ledger = Instance();
    if (amount == 0 || !ledger || !source || !target)
        return;
    const std::string id = GetGenericOutputActionID(uniqueGameID, attribute, count, 0, PrimaryHit);
    // This has to come before the attribute changes: a repeated call with the same `count` then
    // leaves the target alone. With game id 7, "mana" and count 2 the id is "(0,-1)(GE)mana7_2".
    if (ledger->HasActionID(id))
        return;

    const auto action = New<OutputAction>();
    action->GenericReady(attribute, id, 100, amount, source, target);
    // Raised only for a change that goes through, so that the source's next one gets a fresh id.
    ++source->GenericActionCount;
    action->Outputs.front()->TotalApplied
        = ActorAttributeMappings::AdjustAttributeByID(target, attribute, amount, GameplayCommon::ModTypes::ADD);
    ledger->Store({action});
}

List<Ptr<OutputData>> OutputManager::GetAllOutputData(int sinceTurn, int currentTurn)
{
    const auto ledger = Instance();
    if (!ledger)
        return {};
    // The lower bound is exclusive and the upper one inclusive: 3 and 5 select turns 4 and 5.
    const auto isWanted = [=](const Ptr<OutputData>& output) {
        return output && (sinceTurn == NoBound || output->TurnConstructed > sinceTurn)
            && (currentTurn == NoBound || output->TurnConstructed <= currentTurn);
    };
    List<Ptr<OutputData>> outputs;
    for (const auto& [id, action] : ledger->_actions)
        outputs.AddRange(action->Outputs.FindAll(isWanted));
    return outputs;
}

OutputManager::ActionTable OutputManager::BuildActionSetFromOutputList(const List<Ptr<OutputData>>& outputData)
{
    ActionTable actions;
    for (const auto& output : outputData) {
        if (!output || output->ActionID.empty())
            continue;
        auto& action = actions[output->ActionID];
        if (!action) {
            action = New<OutputAction>();
            action->ActionID = output->ActionID;
            // The first record of an id sets the action's own fields; later ones are only
            // appended. A record fresh from JSON has no actors, so its `Target` must be set
            // beforehand for `ActionTarget` to be filled.
            action->OutputMod = output->HitValue;
            action->ActionTarget = output->Target;
        }
        action->Outputs.Add(output);
    }
    return actions;
}

std::string OutputManager::GetGenericOutputActionID(
    int uniqueGameID, std::string_view id, int count, int primaryID, int secondaryID)
{
    return OutputManagerUtility::FormatActionID(uniqueGameID, GENERIC_ACTIVATOR_TAG, id, count, primaryID, secondaryID);
}

List<Ptr<OutputAction>> OutputManager::GetActionsByGroupID(std::string_view id) const
{
    List<Ptr<OutputAction>> group;
    for (const auto& [actionID, action] : _actions) {
        if (action->GroupID() == id)
            group.Add(action);
    }
    return group;
}

Ptr<OutputData> OutputManager::GetOutputFromGroup(std::string_view groupID, std::string_view propertyID) const
{
    for (const auto& action : GetActionsByGroupID(groupID)) {
        for (const auto& output : action->Outputs) {
            if (output && output->IsOfEffect(propertyID))
                return output;
        }
    }
    return {};
}

List<Ptr<OutputAction>> OutputManager::GetSecondaryActionsForPrimaryAction(const Ptr<OutputAction>& action) const
{
    // For "(1,-1)" this finds "(1,0)" and "(1,1)" of the same activation, but not "(2,0)". Given a
    // secondary action, it finds the siblings.
    return GetActionsByGroupID(action->GroupID()).FindAll([&action](const Ptr<OutputAction>& other) {
        return other != action && other->PrimaryActionID() == action->PrimaryActionID()
            && other->SecondaryActionID() != PrimaryHit;
    });
}

void OutputManager::Store(const List<Ptr<OutputAction>>& actions)
{
    // An action without an id is dropped, as all such actions would share one key. `TryAdd`
    // protects a stored action that may already have landed.
    for (const auto& action : actions) {
        if (!action->ActionID.empty())
            _actions.TryAdd(action->ActionID, action);
    }
}
