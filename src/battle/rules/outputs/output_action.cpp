/*
 * Groups the records of one hit on one target and lands them effect by effect. Ready builds an
 * OutputData for each effect, and building a record already decides whether it hits and can work
 * out its values. ActivateOutput later applies the matching records, so GetActionDamage can report
 * the damage before anything has landed.
 */
#include "battle/rules/outputs/output_action.h"

#include "battle/actors/actor_controller.h"
#include "battle/rules/battle_numbers.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/logic/trigger.h"
#include "battle/rules/outputs/output_manager.h"
#include "client/data/tables/battle/property_data.h"

namespace {

/// May use up a seeded draw.
Ref<ActorController> OwnTargetOf(const Ptr<PropertyController>& effect, const Ref<ActorController>& source,
    const Ref<ZANTHLogic::IConditional>& initiator)
{
    // Such an effect goes to the nearest actor found above the initiator, which need not be the
    // hit's own target.
    if (effect->UseInitiatorAsTarget)
        return ZANTHLogic::Trigger::SearchUpwards(initiator, GameplayCommon::CoreTypes::ACTOR).As<ActorController>();
    return source ? source->GetTargetFromType(effect) : nullptr;
}

}  // namespace

void OutputAction::Ready(const Ref<IOutputActivator>& activator, const Ref<ZANTHLogic::IConditional>& initiator,
    int outputMod, int primaryID, int secondaryID, const Ref<ActorController>& actionTarget,
    const Ref<SceneObject>& moveTarget, const List<Ptr<PropertyController>>& propertyControllers, bool forceHit)
{
    MoveTarget = moveTarget;
    ActionID = activator->GetOutputActionID(primaryID, secondaryID);
    OutputMod = outputMod;
    ActionTarget = actionTarget;

    const auto source = activator->GetSourceActor();
    for (const auto& effect : propertyControllers) {
        if (!effect)
            continue;
        // Targets are found and records built one effect at a time. Both steps may use up draws,
        // so reordering the effects changes the results.
        const auto target = effect->UseAbilityTargets ? actionTarget : OwnTargetOf(effect, source, initiator);
        Outputs.Add(New<OutputData>(ActionID, effect, source, target, OutputMod, forceHit));
    }
}

void OutputAction::GenericReady(const std::string& attribute, const std::string& aid, int outputMod, int amount,
    const Ref<ActorController>& source, const Ref<ActorController>& target)
{
    ActionID = aid;
    MoveTarget = target->Object();
    ActionTarget = target;
    OutputMod = outputMod;
    Outputs.Add(New<OutputData>(attribute, amount, aid, source, target));
}

void OutputAction::ActivateOutput(std::string_view propertyID)
{
    // Without a manager the action also stays unmarked; with one it counts as activated even if no
    // record matches.
    if (!OutputManager::Instance())
        return;
    Activated = true;
    for (const auto& output : Outputs) {
        if (output && ActionTarget && output->IsOfEffect(propertyID))
            output->Activate();
    }
}

float OutputAction::GetActionDamage() const
{
    int sum = 0;
    for (const auto& output : Outputs) {
        const bool isDamage
            = output && output->Data && output->Data->PropertyType == GameplayCommon::PropertyTypes::DAMAGE;
        // Effects that went to someone else are left out. The sign is dropped only after adding:
        // -30 and -20 give 50.
        if (isDamage && output->Target == ActionTarget)
            sum += output->OutputValue;
    }
    return static_cast<float>(GameplayUtility::Magnitude(sum));
}

const std::string& OutputAction::GroupID() const
{
    // Worked out on first use and then kept, so ActionID must be final before the first call.
    if (_groupID.empty())
        _groupID = OutputManagerUtility::FormatGroupIDFromActionID(ActionID);
    return _groupID;
}

int OutputAction::PrimaryActionID() const
{
    return OutputManagerUtility::ParsePrimaryID(ActionID);
}

int OutputAction::SecondaryActionID() const
{
    return OutputManagerUtility::ParseSecondaryID(ActionID);
}

std::string OutputAction::ToString() const
{
    return ActionID + " t: " + (ActionTarget ? ActionTarget->ToString() : "");
}
