#include "battle/rules/logic/trigger.h"

#include "base/not_built.h"

namespace ZANTHLogic {

void Trigger::Describe(base::Type<Trigger>& type)
{
    NOT_BUILT();
}

void Trigger::InitGroup(const List<Ptr<Trigger>>& triggers, const Ref<ITriggerListener>& listener,
    const Ref<IConditional>& source, const Ref<IConditional>& parent)
{
    NOT_BUILT();
}

void Trigger::UnInitGroup(const List<Ptr<Trigger>>& triggers, const Ref<ITriggerListener>& listener)
{
    NOT_BUILT();
}

auto Trigger::SearchUpwards(const Ref<IConditional>& source, GameplayCommon::CoreTypes coreType) -> Ref<IConditional>
{
    NOT_BUILT();
    return {};
}

auto Trigger::IsChild(const Ref<IConditional>& source, const Ref<IConditional>& conditional) -> bool
{
    NOT_BUILT();
    return {};
}

void Trigger::Init(
    const Ref<ITriggerListener>& listener, const Ref<IConditional>& source, const Ref<IConditional>& parent)
{
    NOT_BUILT();
}

void Trigger::Init(const Ref<ITriggerListener>& listener)
{
    NOT_BUILT();
}

void Trigger::Unitialize(const Ref<ITriggerListener>& listener)
{
    NOT_BUILT();
}

void Trigger::OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args)
{
    NOT_BUILT();
}

void Trigger::Activate(const Ptr<TriggerPayload>& payload)
{
    NOT_BUILT();
}

auto Trigger::IsTriggeredByEventType(ActorEvents event) const -> bool
{
    NOT_BUILT();
    return {};
}

auto Trigger::IsTriggeredByEventType(AbilityEvents event) const -> bool
{
    NOT_BUILT();
    return {};
}

auto Trigger::IsTriggeredByEventType(PropertyEvents event) const -> bool
{
    NOT_BUILT();
    return {};
}

auto Trigger::DisplayName() const -> std::string
{
    NOT_BUILT();
    return {};
}

auto Trigger::SubEventToString() const -> std::string
{
    NOT_BUILT();
    return {};
}

auto Trigger::ResetsLimit(const BattleManagerEventArgs& args) const -> bool
{
    NOT_BUILT();
    return _thresholdCount > 0;
}

auto Trigger::ListensTo(const BattleManagerEventArgs& args) const -> bool
{
    NOT_BUILT();
    return {};
}

auto Trigger::IsInScope(const Ref<IConditional>& initiator) const -> bool
{
    NOT_BUILT();
    return {};
}

auto Trigger::IsTargetOf(const Ref<IConditional>& initiator) const -> bool
{
    NOT_BUILT();
    return {};
}

auto Trigger::FitsCategory(const Ref<IConditional>& initiator) const -> bool
{
    NOT_BUILT();
    return {};
}

}  // namespace ZANTHLogic
