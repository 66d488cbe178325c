#include "battle/rules/effects/actor_properties_control.h"

#include "base/not_built.h"

void ActorPropertiesControl::Init(const Ref<ActorController>& target)
{
    NOT_BUILT();
}

void ActorPropertiesControl::AddProperty(
    const Ptr<OutputData>& outputInfo, const Ptr<PropertyController>& e, const Ref<ActorController>& source)
{
    NOT_BUILT();
}

void ActorPropertiesControl::AddProperty(const Ptr<OutputData>& output, const Ptr<ActiveProperty>& newActiveProperty)
{
    NOT_BUILT();
}

void ActorPropertiesControl::AddAffinityActiveProperty(const std::string& id)
{
    NOT_BUILT();
}

void ActorPropertiesControl::RemoveProperty(Ptr<ActiveProperty> instance)
{
    NOT_BUILT();
}

void ActorPropertiesControl::RemoveProperty(const Ptr<PropertyController>& property)
{
    NOT_BUILT();
}

void ActorPropertiesControl::RemoveProperties(std::string_view id)
{
    NOT_BUILT();
}

void ActorPropertiesControl::RemoveProperties(const Instances& instances)
{
    NOT_BUILT();
}

void ActorPropertiesControl::RemoveAllProperties()
{
    NOT_BUILT();
}

void ActorPropertiesControl::OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args)
{
    NOT_BUILT();
}

void ActorPropertiesControl::HandleStatusDamagePhase(const Ref<ActorController>& actor)
{
    NOT_BUILT();
}

void ActorPropertiesControl::HandleBuffCheckPhase(const Ref<ActorController>& actor)
{
    NOT_BUILT();
}

auto ActorPropertiesControl::CheckRecur(std::optional<Types> filterTypes, std::function<void()> cb) -> Routine
{
    NOT_BUILT();
    return {};
}

void ActorPropertiesControl::ClearExpired(const Types& ignoreTypes)
{
    NOT_BUILT();
}

void ActorPropertiesControl::CheckInterruptibleProperties(ActorEvents actorEvent)
{
    NOT_BUILT();
}

auto ActorPropertiesControl::GetProperties(std::string_view id) const -> Instances
{
    NOT_BUILT();
    return {};
}

auto ActorPropertiesControl::CountByFamily(std::string_view family) const -> int
{
    NOT_BUILT();
    return {};
}

auto ActorPropertiesControl::CountByFamilies(const List<std::string>& families) const -> int
{
    NOT_BUILT();
    return {};
}

auto ActorPropertiesControl::GetActiveFamilies() const -> List<std::string>
{
    NOT_BUILT();
    return {};
}

auto ActorPropertiesControl::GetActiveIDs() const -> List<std::string>
{
    NOT_BUILT();
    return {};
}

void ActorPropertiesControl::OnDestroyed()
{
    NOT_BUILT();
}

auto ActorPropertiesControl::Effects() const -> Instances
{
    NOT_BUILT();
    return {};
}

auto ActorPropertiesControl::ExpiryAfter(int duration) const -> int
{
    NOT_BUILT();
    return {};
}

auto ActorPropertiesControl::ExpiresNow(const Ptr<ActiveProperty>& instance) const -> bool
{
    NOT_BUILT();
    return {};
}

void ActorPropertiesControl::Renew(std::string_view id, int expiry)
{
    NOT_BUILT();
}
