#include "battle/rules/outputs/output_action.h"

#include "base/not_built.h"

void OutputAction::Ready(const Ref<IOutputActivator>& activator, const Ref<ZANTHLogic::IConditional>& initiator,
    int outputMod, int primaryID, int secondaryID, const Ref<ActorController>& actionTarget,
    const Ref<SceneObject>& moveTarget, const List<Ptr<PropertyController>>& propertyControllers, bool forceHit)
{
    NOT_BUILT();
}

void OutputAction::GenericReady(const std::string& attribute, const std::string& aid, int outputMod, int amount,
    const Ref<ActorController>& source, const Ref<ActorController>& target)
{
    NOT_BUILT();
}

void OutputAction::ActivateOutput(std::string_view propertyID)
{
    NOT_BUILT();
}

auto OutputAction::GetActionDamage() const -> float
{
    NOT_BUILT();
    return {};
}

auto OutputAction::GroupID() const -> const std::string&
{
    NOT_BUILT();
    static const std::string none;
    return none;
}

auto OutputAction::PrimaryActionID() const -> int
{
    NOT_BUILT();
    return {};
}

auto OutputAction::SecondaryActionID() const -> int
{
    NOT_BUILT();
    return {};
}

auto OutputAction::ToString() const -> std::string
{
    NOT_BUILT();
    return {};
}
