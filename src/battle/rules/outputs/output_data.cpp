#include "battle/rules/outputs/output_data.h"

#include "base/not_built.h"

void OutputData::Describe(base::Type<OutputData>& type)
{
    NOT_BUILT();
}

OutputData::OutputData(std::string attribute, int amount, std::string actionID, const Ref<ActorController>& source,
    const Ref<ActorController>& target)
{
    NOT_BUILT();
}

OutputData::OutputData(std::string actionID, const Ptr<PropertyController>& effect, const Ref<ActorController>& source,
    const Ref<ActorController>& target, int hitValue, bool forceHit)
{
    NOT_BUILT();
}

OutputData::OutputData(const Ptr<PropertyController>& effect, const Ref<ActorController>& source,
    const Ref<ActorController>& target, int hitValue, bool forceHit)
{
    NOT_BUILT();
}

void OutputData::Activate()
{
    NOT_BUILT();
}

void OutputData::ActivatedExternally()
{
    NOT_BUILT();
}

auto OutputData::IsActive() const -> bool
{
    NOT_BUILT();
    return {};
}

auto OutputData::GroupID() const -> std::string
{
    NOT_BUILT();
    return {};
}

auto OutputData::ID() const -> std::string
{
    NOT_BUILT();
    return {};
}

auto OutputData::ToString() const -> std::string
{
    NOT_BUILT();
    return {};
}

void OutputData::SetActors(const Ref<ActorController>& source, const Ref<ActorController>& target)
{
    NOT_BUILT();
}

auto OutputData::ActsOnLanding(bool forceHit) const -> bool
{
    NOT_BUILT();
    return {};
}

void OutputData::ComputeValues(int hitValue)
{
    NOT_BUILT();
}

void OutputData::AddDamageBonuses()
{
    NOT_BUILT();
}
