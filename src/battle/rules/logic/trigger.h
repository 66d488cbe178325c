#pragma once

#include "base/event.h"
#include "battle/flow/battle_events.h"
#include "battle/rules/logic/condition.h"
#include "fx/i_trigger_listener.h"

namespace ZANTHLogic {

/// Tells its owner when an event of the battle passes its filters and conditions. It is inert until `Init`.
class Trigger : public base::Object, public IBattleManagerListener, public IRenderable {
public:
    using TriggerPayload = ZANTHLogic::TriggerPayload;

    /// When a limited trigger starts to count its firings again.
    enum class ActivationLimitingTypes {
        LIFETIME,  ///< Never.
        TURN,  ///< When its own actor may act.
        EMPOWERED,  ///< When its own ability's empowerment ends.
        ANY_TURN,  ///< When any actor may act.
    };

    static void Describe(base::Type<Trigger>& type);

    static void InitGroup(const List<Ptr<Trigger>>& triggers, const Ref<ITriggerListener>& listener,
        const Ref<IConditional>& source, const Ref<IConditional>& parent);
    static void UnInitGroup(const List<Ptr<Trigger>>& triggers, const Ref<ITriggerListener>& listener);
    /// The node itself, or the nearest above it, that is of the type.
    static Ref<IConditional> SearchUpwards(const Ref<IConditional>& source, GameplayCommon::CoreTypes coreType);
    static bool IsChild(const Ref<IConditional>& source, const Ref<IConditional>& conditional);

    // These do nothing outside a battle.
    void Init(const Ref<ITriggerListener>& listener, const Ref<IConditional>& source, const Ref<IConditional>& parent);
    void Init(const Ref<ITriggerListener>& listener);
    void Unitialize(const Ref<ITriggerListener>& listener);

    void OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args) override;
    void Activate(const Ptr<TriggerPayload>& payload);
    /// The firings since the limit was last reset.
    int ActivationCount() const { return _activationCount; }

    bool IsTriggeredByEventType(ActorEvents event) const;
    bool IsTriggeredByEventType(AbilityEvents event) const;
    bool IsTriggeredByEventType(PropertyEvents event) const;
    std::string DisplayName() const override;
    std::string SubEventToString() const;

    Event<const Ptr<TriggerPayload>&> OnTriggered;
    Ref<IConditional> Source;  ///< The node that owns the trigger.
    Ref<IConditional> Parent;

    /// Says which of the four events below counts.
    BattleManagerEventCategories EventCategory = BattleManagerEventCategories::ACTOR;
    ActorEvents ActorEvent = ActorEvents::NONE;
    AbilityEvents AbilityEvent = AbilityEvents::NONE;
    PropertyEvents PropertyEvent = PropertyEvents::NONE;
    BattleManagerEvents BattleManagerEvent = BattleManagerEvents::NONE;

    /// Only events of the owner's children, or of whatever shares its node at that level.
    bool ReceiveLocalEventsOnly = true;
    GameplayCommon::CoreTypes CoreTypeForLocalEvents = GameplayCommon::CoreTypes::ABILITY;
    /// Only events of what does not share its node at that level.
    bool ReceiveGlobalEventsOnly = false;
    GameplayCommon::CoreTypes CoreTypeForGlobalEvents = GameplayCommon::CoreTypes::ABILITY;
    /// Only events whose initiator has the owner among its targets, compared at that level.
    bool SourceIsTargetOfConditional = false;
    bool SourceIsImmediateTargetOfConditional = false;  ///< Narrows that to the targets of its last hit.
    GameplayCommon::CoreTypes ConditionalTargetType = GameplayCommon::CoreTypes::ABILITY;

    List<Ptr<Condition>> TriggerConditions;
    Condition::LogicTypes ConditionLogicType = Condition::LogicTypes::OR;
    bool UseInitiatorForConditions = true;  ///< Or else they ask the owner.

    int TriggerThreshold = 1;  ///< The passing events that one firing takes.
    bool ResetThresholdCountOnActivation = true;
    bool LimitActivations = false;
    int MaxActivationCount = 1;
    ActivationLimitingTypes ActivationLimitingType = ActivationLimitingTypes::LIFETIME;

    // Templates may carry these, but no battle rule reads them.
    GameplayCommon::FocusTypes FocusType = GameplayCommon::FocusTypes::SOURCE;
    bool CounterAction = false;
    bool DebugMe = false;

private:
    bool ResetsLimit(const BattleManagerEventArgs& args) const;
    bool ListensTo(const BattleManagerEventArgs& args) const;
    bool IsInScope(const Ref<IConditional>& initiator) const;
    bool IsTargetOf(const Ref<IConditional>& initiator) const;
    bool FitsCategory(const Ref<IConditional>& initiator) const;
    /// Empty for a category that no trigger can listen to.
    std::string EventName() const;

    int _activationCount = 0;
    int _thresholdCount = 0;
};

DESCRIBE_ENUM(Trigger::ActivationLimitingTypes, LIFETIME, TURN, EMPOWERED, ANY_TURN);

}  // namespace ZANTHLogic
