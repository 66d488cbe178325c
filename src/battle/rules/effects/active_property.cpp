/*
 * Carries one effect on an actor from its first output to its removal. Each successful hit adds to
 * a running total, and deactivation takes that total back where the effect asks for it. An
 * instance rebuilt from saved data gets its old total and turn back, so its removal undoes what
 * was applied before.
 */
#include "battle/rules/effects/active_property.h"

#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_data.h"
#include "battle/rules/triggered/ecfx_controller.h"
#include "battle/rules/utility/sides.h"
#include "client/data/tables/battle/property_data.h"
#include "client/services/active_property_data.h"
#include "fx/actor/actor_animation_control.h"

namespace {

// The first match in the order of the actor's abilities is taken. With no actor or no match the
// rebuilt instance has no effect, and `Activate` and `Deactivate` do nothing.
Ptr<PropertyController> FindEffectOf(const Ref<ActorController>& actor, const std::string& id)
{
    if (!actor)
        return {};
    for (const auto& ability : actor->AbilityControllers) {
        if (const auto effect = ability->GetAbilityProperty(id))
            return effect;
    }
    return {};
}

}  // namespace

ActiveProperty::ActiveProperty(std::string affinityIconID)
    : AffinityIconActiveProperty(true)
    , AffinityIconID(std::move(affinityIconID))
{
}

ActiveProperty::ActiveProperty(
    const Ref<ActorController>& source, const Ref<ActorController>& target, const Ptr<PropertyController>& property)
    : Data(property ? property->GetPropertyData() : nullptr)
    , Source(source)
    , Target(target)
    , Property(property)
    , GameTurnAdded(GameplayUtility::BattleTurnCount())
{
}

ActiveProperty::ActiveProperty(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const QEL::Client::Service::ActivePropertyData& saved)
    : ActiveProperty(source, target, FindEffectOf(source, saved.PropertyID))
{
    // These lines must follow the delegated constructor, which has just set `GameTurnAdded` to the
    // current turn.
    TotalApplied = saved.TotalApplied;
    GameTurnAdded = saved.GameTurnAdded;
    AffinityIconActiveProperty = saved.AffinityIconActiveProperty;
    AffinityIconID = saved.AffinityIconID;
}

void ActiveProperty::Activate(const Ptr<OutputData>& output)
{
    if (!Target || !Source || !Property)
        return;
    Property->Activate(output, Source, Target);
    // The hit flag and the amount are read only after the effect has run on the output.
    output->ActivatedExternally();
    if (output->SuccessfulHit)
        TotalApplied += output->TotalApplied;
}

void ActiveProperty::Deactivate()
{
    if (!Property)
        return;
    if (Property->FreezeCharacterAnim)
        ThawTarget();
    if (Property->PlayDeactivateECFXOnDeactivate) {
        for (const auto& action : Property->DeactivationECFXActions)
            action->Activate({Target});
    }
    // The total goes back as a plain sum, whatever mod type applied it: outputs that added 20 and
    // 15 are undone by adding -35. Health and shield are not changed this way, since
    // `AdjustAttributeByID` returns 0 for them.
    if (Property->NegateOnComplete)
        ActorAttributeMappings::AdjustAttributeByID(Target, Data->TID, -TotalApplied, GameplayCommon::ModTypes::ADD);
    Property->Deactivate(Target);
}

void ActiveProperty::ThawTarget() const
{
    // The container deactivates an instance before taking it out, so the list still holds this
    // one. The id test keeps it from counting as another effect that freezes the target.
    const bool staysFrozen
        = Target->PropertiesControl()->GetAllProperties().Any([this](const Ptr<ActiveProperty>& other) {
              return other->Property && other->Property->FreezeCharacterAnim && other->Property->ID != Property->ID;
          });
    if (!staysFrozen && Target->ActorAnimControl)
        Target->ActorAnimControl->SetAnimatorSpeed(1);
}
