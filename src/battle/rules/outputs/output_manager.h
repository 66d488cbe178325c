#pragma once

#include "base/ordered_map.h"
#include "battle/rules/outputs/output_action.h"
#include "battle/rules/outputs/output_manager_utility.h"
#include "engine/scene/component.h"

/// The ledger of a battle: every hit and every generic change by its action id, kept from when it is readied until the
/// battle ends, so that a rejoining peer can replay them. The static calls do nothing without a ledger.
class OutputManager : public Component {
public:
    using OutputAction = ::OutputAction;
    using ActionTable = OrderedMap<std::string, Ptr<OutputAction>>;

    static constexpr char ABILITY_ACTIVATOR_TAG[] = "(AB)";
    static constexpr char PROPERTY_ACTIVATOR_TAG[] = "(PR)";
    static constexpr char GENERIC_ACTIVATOR_TAG[] = "(GE)";
    /// For either turn of `GetAllOutputData`.
    static constexpr int NoBound = -1;

    static Ref<OutputManager> Instance() { return _instance; }

    /// Stores the activator's actions. Where an id is taken, the action that was there first stays.
    static void ReadyAction(const Ref<IOutputActivator>& activator, const Ref<ZANTHLogic::IConditional>& initiator,
        const Ref<ActorController>& target, bool forceHit);
    static void ReadyAction(const Ref<IOutputActivator>& activator, const Ref<ZANTHLogic::IConditional>& initiator,
        const List<Ref<ActorController>>& targets);
    /// Lands one effect of a hit, which is readied first unless it is stored already.
    static void ReadyAndActivateAction(std::string_view propertyID, const Ref<IOutputActivator>& activator,
        const Ref<ZANTHLogic::IConditional>& initiator, const Ref<ActorController>& target, int primaryActionID,
        int secondaryActionID, bool forceHit);
    /// Adds `amount` to the target's attribute, and records it. `count` is the source's `GenericActionCount`.
    static void ActivateGenericAction(int uniqueGameID, const std::string& attribute, int count, int amount,
        const Ref<ActorController>& source, const Ref<ActorController>& target);

    /// The records built after the battle turn `sinceTurn`, up to and including `currentTurn`.
    static List<Ptr<OutputData>> GetAllOutputData(int sinceTurn = NoBound, int currentTurn = NoBound);
    static ActionTable BuildActionSetFromOutputList(const List<Ptr<OutputData>>& outputData);
    static std::string GetGenericOutputActionID(
        int uniqueGameID, std::string_view id, int count, int primaryID, int secondaryID);

    void ApplyPreviousHistory(ActionTable actions) { _actions = std::move(actions); }
    Ptr<OutputAction> GetAction(std::string_view actionID) const { return _actions.Get(actionID); }
    bool HasActionID(std::string_view aid) const { return _actions.Contains(aid); }
    List<Ptr<OutputAction>> GetActionsByGroupID(std::string_view id) const;
    Ptr<OutputData> GetOutputFromGroup(std::string_view groupID, std::string_view propertyID) const;
    List<Ptr<OutputAction>> GetSecondaryActionsForPrimaryAction(const Ptr<OutputAction>& action) const;

protected:
    void OnCreated() override { _instance = this; }

private:
    void Store(const List<Ptr<OutputAction>>& actions);

    static inline Ref<OutputManager> _instance;

    ActionTable _actions;
};
