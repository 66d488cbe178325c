#include "battle/rules/effects/active_property.h"

#include "base/not_built.h"

ActiveProperty::ActiveProperty(std::string affinityIconID)
{
    NOT_BUILT();
}

ActiveProperty::ActiveProperty(
    const Ref<ActorController>& source, const Ref<ActorController>& target, const Ptr<PropertyController>& property)
{
    NOT_BUILT();
}

ActiveProperty::ActiveProperty(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const QEL::Client::Service::ActivePropertyData& saved)
{
    NOT_BUILT();
}

void ActiveProperty::Activate(const Ptr<OutputData>& output)
{
    NOT_BUILT();
}

void ActiveProperty::Deactivate()
{
    NOT_BUILT();
}

void ActiveProperty::ThawTarget() const
{
    NOT_BUILT();
}
