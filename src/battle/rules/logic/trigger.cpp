/*
 * Filters the battle's events and tells the listeners when enough of them have passed. `Init`
 * registers the trigger with the `BattleManager`, whose events then arrive in
 * `OnBattleManagerEvent`; `Unitialize` undoes both that and the listener's subscription. An event
 * has to get past the activation limit, the event type, the scope, the targets and the conditions,
 * in that order, before it counts towards the threshold. Reaching the threshold leads to
 * `Activate`, which counts the firing and notifies the listeners. Scope and target checks compare
 * nodes found by `SearchUpwards`, which conditions use as well.
 */
#include "battle/rules/logic/trigger.h"

#include "base/type.h"
#include "battle/flow/battle_manager.h"

namespace ZANTHLogic {

using GameplayCommon::CoreTypes;
using Categories = BattleManagerEventCategories;

namespace {

/// Whether both have a node of that level at or above them, and it is the same one.
bool ShareNode(const Ref<IConditional>& a, const Ref<IConditional>& b, CoreTypes level)
{
    const auto node = Trigger::SearchUpwards(a, level);
    // Testing `node` first keeps two missing nodes from counting as the same one. Two effects of
    // one ability share its node at the `ABILITY` level, while effects of two abilities of one
    // actor share only the `ACTOR` node.
    return node && node == Trigger::SearchUpwards(b, level);
}

bool OpensPlayerActions(const BattleManagerEventArgs& args)
{
    if (args.BattleManagerEventCategory != Categories::ACTOR || args.ActorEvent != ActorEvents::PHASE_CHANGE)
        return false;
    // The phase is carried by the inner arguments, so they must be of the actor kind before it can
    // be read; anything else is not an opening.
    const auto event = args.Args.As<ActorEventArgs>();
    return event && event->Phase == ActionPhases::PLAYER_ACTIONS;
}

}  // namespace

void Trigger::Describe(base::Type<Trigger>& type)
{
    // `Source`, `Parent` and the two counts are not described here: they are set by `Init` or
    // while the battle runs, not by content.
    type.Field("EventCategory", &Trigger::EventCategory)
        .Field("ActorEvent", &Trigger::ActorEvent)
        .Field("AbilityEvent", &Trigger::AbilityEvent)
        .Field("PropertyEvent", &Trigger::PropertyEvent)
        .Field("BattleManagerEvent", &Trigger::BattleManagerEvent)
        .Field("ReceiveLocalEventsOnly", &Trigger::ReceiveLocalEventsOnly)
        .Field("CoreTypeForLocalEvents", &Trigger::CoreTypeForLocalEvents)
        .Field("ReceiveGlobalEventsOnly", &Trigger::ReceiveGlobalEventsOnly)
        .Field("CoreTypeForGlobalEvents", &Trigger::CoreTypeForGlobalEvents)
        .Field("SourceIsTargetOfConditional", &Trigger::SourceIsTargetOfConditional)
        .Field("SourceIsImmediateTargetOfConditional", &Trigger::SourceIsImmediateTargetOfConditional)
        .Field("ConditionalTargetType", &Trigger::ConditionalTargetType)
        .Field("TriggerConditions", &Trigger::TriggerConditions)
        .Field("ConditionLogicType", &Trigger::ConditionLogicType)
        .Field("UseInitiatorForConditions", &Trigger::UseInitiatorForConditions)
        .Field("TriggerThreshold", &Trigger::TriggerThreshold)
        .Field("ResetThresholdCountOnActivation", &Trigger::ResetThresholdCountOnActivation)
        .Field("LimitActivations", &Trigger::LimitActivations)
        .Field("MaxActivationCount", &Trigger::MaxActivationCount)
        .Field("ActivationLimitingType", &Trigger::ActivationLimitingType)
        .Field("FocusType", &Trigger::FocusType)
        .Field("CounterAction", &Trigger::CounterAction)
        .Field("DebugMe", &Trigger::DebugMe);
}

void Trigger::InitGroup(const List<Ptr<Trigger>>& triggers, const Ref<ITriggerListener>& listener,
    const Ref<IConditional>& source, const Ref<IConditional>& parent)
{
    for (const auto& trigger : triggers) {
        if (trigger)
            trigger->Init(listener, source, parent);
    }
}

void Trigger::UnInitGroup(const List<Ptr<Trigger>>& triggers, const Ref<ITriggerListener>& listener)
{
    for (const auto& trigger : triggers) {
        if (trigger)
            trigger->Unitialize(listener);
    }
}

Ref<IConditional> Trigger::SearchUpwards(const Ref<IConditional>& source, CoreTypes coreType)
{
    // The walk starts at the node itself and ends after an actor, whose parent is empty. An empty
    // `source` skips the loop and gives an empty result.
    for (Ref<IConditional> node = source; node; node = node->Parent()) {
        if (node->CoreType() == coreType)
            return node;
    }
    return {};
}

bool Trigger::IsChild(const Ref<IConditional>& source, const Ref<IConditional>& conditional)
{
    // Only direct children count, not nodes further down.
    return source && source->GetChildren().Contains(conditional);
}

void Trigger::Init(
    const Ref<ITriggerListener>& listener, const Ref<IConditional>& source, const Ref<IConditional>& parent)
{
    // Returning here leaves `Source` and `Parent` untouched outside a battle, in step with the
    // listener version, which does nothing then either.
    if (!BattleManager::Instance())
        return;
    Init(listener);
    Source = source;
    Parent = parent;
}

void Trigger::Init(const Ref<ITriggerListener>& listener)
{
    const auto battle = BattleManager::Instance();
    if (!battle)
        return;
    battle->RegisterBattleEventHandler(this);
    // Removing the listener first means that a second `Init` does not make it hear each firing
    // twice. Neither count is reset, so a trigger initialised again continues from where it was.
    OnTriggered.Remove(listener, &ITriggerListener::OnTriggered);
    OnTriggered.Add(listener, &ITriggerListener::OnTriggered);
}

void Trigger::Unitialize(const Ref<ITriggerListener>& listener)
{
    const auto battle = BattleManager::Instance();
    if (!battle)
        return;
    // The trigger leaves the battle whichever listener is passed, even if others are still
    // subscribed. Outside a battle the subscription stays as well.
    OnTriggered.Remove(listener, &ITriggerListener::OnTriggered);
    battle->UnregisterBattleEventHandler(this);
}

void Trigger::OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args)
{
    if (!args)
        return;
    // The reset comes before the limit is tested, so the very event that opens a turn can already
    // fire the trigger again.
    if (LimitActivations && ResetsLimit(*args))
        _activationCount = 0;
    // A trigger at its limit drops the event before the threshold is counted. With
    // `MaxActivationCount` 1, events after the first firing add nothing until a reset.
    if (LimitActivations && _activationCount >= MaxActivationCount)
        return;

    const Ref<IConditional> initiator = args->Initiator;
    // An event may come without an initiator. It then shares no node with `Source`, and
    // `FitsCategory` refuses it for actor, ability and property events.
    if (!ListensTo(*args) || !IsInScope(initiator) || !FitsCategory(initiator))
        return;
    // `SourceIsImmediateTargetOfConditional` is read only inside `IsTargetOf`, so it has no effect
    // unless this flag is set too.
    if (SourceIsTargetOfConditional && !IsTargetOf(initiator))
        return;
    // The flag picks the node under test, but `Source` is passed last in either case, so
    // conditions with a `SOURCE` focus still ask the owner.
    if (!Condition::CheckAll(
            UseInitiatorForConditions ? initiator : Source, TriggerConditions, ConditionLogicType, Source))
        return;

    // Only events that passed everything above are counted. With a threshold of 3, the first two
    // return here and the third fires.
    if (++_thresholdCount < TriggerThreshold)
        return;
    // With the reset, the next firing takes the full number again; without it, each later passing
    // event fires. It happens before `Activate`, so an event raised by a listener counts from
    // zero.
    if (ResetThresholdCountOnActivation)
        _thresholdCount = 0;
    Activate(New<TriggerPayload>(TriggerPayload{this, args}));
}

void Trigger::Activate(const Ptr<TriggerPayload>& payload)
{
    // Counted before the listeners run, so an event they raise in turn already meets the updated
    // limit. The limit itself is not tested here, only in `OnBattleManagerEvent`.
    ++_activationCount;
    OnTriggered(payload);
}

bool Trigger::ResetsLimit(const BattleManagerEventArgs& args) const
{
    switch (ActivationLimitingType) {
    case ActivationLimitingTypes::EMPOWERED:
        return args.BattleManagerEventCategory == Categories::ABILITY
            && args.AbilityEvent == AbilityEvents::DEACTIVATED_EMPOWER
            && args.Initiator == SearchUpwards(Source, CoreTypes::ABILITY);
    case ActivationLimitingTypes::TURN:
        // The initiator must be the actor above `Source`, so another actor's phase change does not
        // reset the count. `ANY_TURN` drops just this comparison.
        return OpensPlayerActions(args) && args.Initiator == SearchUpwards(Source, CoreTypes::ACTOR);
    case ActivationLimitingTypes::ANY_TURN:
        return OpensPlayerActions(args);
    default:
        return false;
    }
}

bool Trigger::ListensTo(const BattleManagerEventArgs& args) const
{
    if (args.BattleManagerEventCategory != EventCategory)
        return false;
    // Battle events are compared directly, since `IsTriggeredByEventType` has no overload for
    // them.
    if (EventCategory == Categories::BATTLE)
        return args.BattleManagerEvent == BattleManagerEvent;
    // Each overload checks the category itself, so at most the one that belongs to `EventCategory`
    // can match.
    return IsTriggeredByEventType(args.ActorEvent) || IsTriggeredByEventType(args.AbilityEvent)
        || IsTriggeredByEventType(args.PropertyEvent);
}

bool Trigger::IsInScope(const Ref<IConditional>& initiator) const
{
    // Both scope flags can be combined. With local at `ACTOR` and global at `ABILITY`, an
    // ability's trigger hears the other abilities of its actor, but not its own.
    if (ReceiveLocalEventsOnly && !IsChild(Source, initiator) && !ShareNode(Source, initiator, CoreTypeForLocalEvents))
        return false;
    // Two that both lack a node of that level count as the same.
    return !ReceiveGlobalEventsOnly
        || SearchUpwards(initiator, CoreTypeForGlobalEvents) != SearchUpwards(Source, CoreTypeForGlobalEvents);
}

bool Trigger::IsTargetOf(const Ref<IConditional>& initiator) const
{
    if (!initiator)
        return false;
    const auto targets
        = SourceIsImmediateTargetOfConditional ? initiator->GetLastImmediateTargets() : initiator->GetTargets();
    // Nodes are compared at `ConditionalTargetType`, not directly. At the `ACTOR` level, a target
    // that is any node under the owner's actor is a match.
    return targets.Any([this](const auto& target) { return ShareNode(Source, target, ConditionalTargetType); });
}

// Actor, ability and property events must come from a node of that same level, and an empty
// initiator counts as `NONE`. Battle events take any initiator or none.
bool Trigger::FitsCategory(const Ref<IConditional>& initiator) const
{
    const CoreTypes type = initiator ? initiator->CoreType() : CoreTypes::NONE;
    switch (EventCategory) {
    case Categories::ACTOR:
        return type == CoreTypes::ACTOR;
    case Categories::ABILITY:
        return type == CoreTypes::ABILITY;
    case Categories::PROPERTY:
        return type == CoreTypes::PROPERTY;
    default:
        return true;
    }
}

bool Trigger::IsTriggeredByEventType(ActorEvents event) const
{
    // The category has to be tested too, because `ActorEvent` keeps its value when the trigger
    // listens to another category.
    return EventCategory == Categories::ACTOR && ActorEvent == event;
}

bool Trigger::IsTriggeredByEventType(AbilityEvents event) const
{
    return EventCategory == Categories::ABILITY && AbilityEvent == event;
}

bool Trigger::IsTriggeredByEventType(PropertyEvents event) const
{
    return EventCategory == Categories::PROPERTY && PropertyEvent == event;
}

std::string Trigger::EventName() const
{
    switch (EventCategory) {
    case Categories::ACTOR:
        return EnumName(ActorEvent);
    case Categories::ABILITY:
        return EnumName(AbilityEvent);
    case Categories::PROPERTY:
        return EnumName(PropertyEvent);
    case Categories::BATTLE:
        return EnumName(BattleManagerEvent);
    default:
        return {};
    }
}

std::string Trigger::DisplayName() const
{
    // An actor trigger on a phase change reads `On ACTOR PHASE_CHANGE`.
    return EventName().empty() ? "Not Implemented" : "On " + EnumName(EventCategory) + " " + EventName();
}

std::string Trigger::SubEventToString() const
{
    // Unlike `DisplayName`, this gives no name for battle events, although `EventName` has one.
    return EventName().empty() || EventCategory == Categories::BATTLE ? "Not Implemented." : EventName();
}

}  // namespace ZANTHLogic
