#include "battle/rules/effects/property_controller.h"

#include "base/not_built.h"

void PropertyInterrupt::Describe(base::Type<PropertyInterrupt>& type)
{
    NOT_BUILT();
}

void PropertyController::Describe(base::Type<PropertyController>& type)
{
    NOT_BUILT();
}

void PropertyController::Init(const Ref<AbilityController>& ability)
{
    NOT_BUILT();
}

void PropertyController::InitFromSim(const Ref<AbilityController>& ability)
{
    NOT_BUILT();
}

void PropertyController::UnInit()
{
    NOT_BUILT();
}

void PropertyController::Preload() const
{
    NOT_BUILT();
}

void PropertyController::CreateDefaultActivationTrigger()
{
    NOT_BUILT();
}

void PropertyController::RegisterForEvents(const Ref<IPropertyListener>& listener)
{
    NOT_BUILT();
}

void PropertyController::UnregisterForEvents(const Ref<IPropertyListener>& listener)
{
    NOT_BUILT();
}

void PropertyController::Post(const Ptr<PropertyEventArgs>& args)
{
    NOT_BUILT();
}

void PropertyController::Post(PropertyEvents event, const Ref<ActorController>& target, const Ptr<base::Object>& data)
{
    NOT_BUILT();
}

void PropertyController::Activate(
    const Ptr<OutputData>& output, const Ref<ActorController>& source, const Ref<ActorController>& target)
{
    NOT_BUILT();
}

void PropertyController::Deactivate(const Ref<ActorController>& target)
{
    NOT_BUILT();
}

void PropertyController::ReApply(const Ptr<OutputData>& output, const Ref<ActorController>& target)
{
    NOT_BUILT();
}

void PropertyController::OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload)
{
    NOT_BUILT();
}

auto PropertyController::GetPayloadTargets(const ZANTHLogic::TriggerPayload& payload) -> List<Ref<ActorController>>
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetSourceActor() -> Ref<ActorController>
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetOutputActionID(int primaryID, int secondaryID) -> std::string
{
    NOT_BUILT();
    return {};
}

auto PropertyController::CreateOutputActionSet(const List<Ref<ActorController>>& primaryTargets,
    const Ref<IConditional>& initiator, bool forceHit) -> List<Ptr<OutputAction>>
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetVariable(ZANTHLogic::ComparisonTypes comparisonType, std::string_view variableID)
    -> ZANTHLogic::Variables::ComparisonTypeWrapper
{
    NOT_BUILT();
    return {};
}

auto PropertyController::Parent() -> Ref<IConditional>
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetContainer() -> Ref<IConditional>
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetTargets() -> Nodes
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetPropertyData() const -> Ptr<PropertyData>
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetFamilyData() const -> Ptr<FamilyData>
{
    NOT_BUILT();
    return {};
}

auto PropertyController::IsFamily(std::string_view family) const -> bool
{
    NOT_BUILT();
    return _initialized;
}

auto PropertyController::IsFamilyClass(std::string_view family) const -> bool
{
    NOT_BUILT();
    return {};
}

auto PropertyController::IsPropertyType(GameplayCommon::PropertyTypes type) const -> bool
{
    NOT_BUILT();
    return {};
}

auto PropertyController::IsInterruptibleBy(ActorEvents actorEvent) const -> bool
{
    NOT_BUILT();
    return {};
}

auto PropertyController::TargetPatternIn(const Ref<AbilityController>& ability) const -> GameplayCommon::TargetTypes
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetValidDependencies(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const List<Ptr<OutputAction>>& previous) const -> List<Ptr<DependencyGroup>>
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetParentAsAbility() const -> Ptr<QEL::Client::Model::Ability>
{
    NOT_BUILT();
    return {};
}

auto PropertyController::CanShowOutput(const Ptr<PropertyController>& controller, const Ptr<PropertyData>& data) -> bool
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetCalloutText() const -> std::string
{
    NOT_BUILT();
    return {};
}

auto PropertyController::PropertyIcon2() const -> Ptr<engine::Sprite>
{
    NOT_BUILT();
    return {};
}

void PropertyController::InitTriggers()
{
    NOT_BUILT();
}

void PropertyController::TakeHold(const Ptr<OutputData>& output, const Ref<ActorController>& target)
{
    NOT_BUILT();
}

auto PropertyController::GetStringVariable(std::string_view variableID) const -> std::string
{
    NOT_BUILT();
    return {};
}

auto PropertyController::GetStringListVariable(std::string_view variableID) const -> List<std::string>
{
    NOT_BUILT();
    return {};
}
