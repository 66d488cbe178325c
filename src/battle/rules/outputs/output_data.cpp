/*
 * Records what one effect does to one target. The constructor captures the actors and their turn
 * counts, decides whether the effect hits and, for an effect that acts at once, computes its
 * values straight away. Activate comes later and hands the record to the target's properties.
 * Until then IsActive answers from the effect's duration and the hit, and afterwards from what the
 * target really carries. A record built without a needed actor or effect row stays blank.
 */
#include "battle/rules/outputs/output_data.h"

#include "base/format.h"
#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/hit_resolution.h"
#include "battle/rules/outputs/output_manager_utility.h"
#include "battle/rules/power.h"
#include "battle/rules/utility/sides.h"
#include "client/data/tables/battle/property_data.h"

// The actors are described by their ids alone; the references to them, the controller and the
// effect's row are left out.
void OutputData::Describe(base::Type<OutputData>& type)
{
    type.Field("aID", &OutputData::ActionID)
        .Field("success", &OutputData::SuccessfulHit)
        .Field("battleTurn", &OutputData::TurnConstructed)
        .Field("attr", &OutputData::AttributeID)
        .Field("prop", &OutputData::PropertyID)
        .Field("abil", &OutputData::AbilityID)
        .Field("srcUid", &OutputData::SourceUID)
        .Field("tarUid", &OutputData::TargetUID)
        .Field("srcTurn", &OutputData::SourceTurnConstructed)
        .Field("trgTurn", &OutputData::TargetTurnConstructed)
        .Field("outValue", &OutputData::OutputValue);
}

// Makes a record for a plain amount with no effect behind it. As it has no controller or row,
// Activate passes over it and IsActive is false.
OutputData::OutputData(std::string attribute, int amount, std::string actionID, const Ref<ActorController>& source,
    const Ref<ActorController>& target)
{
    if (!source || !target)
        return;
    SetActors(source, target);
    ActionID = std::move(actionID);
    AttributeID = std::move(attribute);
    PropertyID = None;
    AbilityID = None;
    SuccessfulHit = true;
    BaseOutput = amount;
    OutputValue = amount;
}

OutputData::OutputData(std::string actionID, const Ptr<PropertyController>& effect, const Ref<ActorController>& source,
    const Ref<ActorController>& target, int hitValue, bool forceHit)
{
    const auto data = effect ? effect->GetPropertyData() : nullptr;
    if (!data || !source || !target)
        return;
    // ActsOnLanding and ComputeValues read the actors, the controller and the row, so these must
    // be set before the hit is decided.
    SetActors(source, target);
    ActionID = std::move(actionID);
    Controller = effect;
    Data = data;
    AttributeID = data->Attribute;
    PropertyID = effect->ID;
    AbilityID = effect->Ability && effect->Ability->AbilityBase() ? effect->Ability->AbilityBase()->Id : None;

    // A forced hit still uses up its draw.
    SuccessfulHit = GameplayUtility::CheckPropertyProc(target, this) || forceHit;
    // A forced hit gets its values even when the effect would not act on landing. The hit value is
    // the hit's share if the effect follows the ability, or else the row's own. In the other cases
    // the effect's activation count goes up, except while an earlier battle is being loaded, when
    // it must stay as it is.
    if (SuccessfulHit && (forceHit || ActsOnLanding()))
        ComputeValues(effect->UseAbilityHitValues ? hitValue : data->HitValue.GetValue());
    else if (!BattleManager::LoadingPrevGameData)
        ++effect->ActivationCount;
}

OutputData::OutputData(const Ptr<PropertyController>& effect, const Ref<ActorController>& source,
    const Ref<ActorController>& target, int hitValue, bool forceHit)
    : OutputData("", effect, source, target, hitValue, forceHit)
{
}

void OutputData::SetActors(const Ref<ActorController>& source, const Ref<ActorController>& target)
{
    Source = source;
    Target = target;
    SourceUID = source->UniqueGameID;
    TargetUID = target->UniqueGameID;
    TurnConstructed = GameplayUtility::BattleTurnCount();
    SourceTurnConstructed = source->TurnCount();
    TargetTurnConstructed = target->TurnCount();
}

// The count may equal the stack limit: with a Stack of 1, a target that carries none or one
// passes, and one that carries two does not.
bool OutputData::ActsOnLanding() const
{
    return Controller->Instant && Target->PropertiesControl()->CountById(Data->ID) <= Data->Stack;
}

void OutputData::ComputeValues(int hitValue)
{
    if (Data->PropertyType == GameplayCommon::PropertyTypes::CLEANSE) {
        // Cleansing happens here, while the record is being built, and not in Activate. It sets no
        // output value.
        GameplayUtility::CleansePropertiesByTypes(Target, this);
        return;
    }
    BaseOutput = GameplayUtility::CalculateInitialMod(Source, Target, this, hitValue);
    if (GameplayUtility::IsDamageLike(Data))
        AddDamageBonuses();
    // The bonuses are kept apart and added once: 100 with 20 for affinity and 50 for a critical
    // hit gives 170.
    OutputValue = BaseOutput + AffinityOutput + CriticalOutput + ElementalOutput;
}

void OutputData::AddDamageBonuses()
{
    // A base of 0 counts as a dodge and ends here, so the target is not told of a critical hit and
    // no bonus is added to nothing.
    if (BaseOutput == 0) {
        Dodged = true;
        return;
    }
    if (GameplayUtility::CheckCriticalHit(Source, Target, this, Source->ForceCrit)) {
        Target->OnCritted();
        CriticalHit = true;
        CriticalOutput = GameplayUtility::CalculateCriticalHitBonus(Target, this);
    }
    AffinityOutput = GameplayUtility::CalculateAffinityBonus(Source, Target, this);
    ElementalOutput = GameplayUtility::ProcessElementalBonus(Source, Target, this);
}

void OutputData::Activate()
{
    if (!Target || !Target->PropertiesControl() || !Controller)
        return;
    // Marks the record first, so that AddProperty receives it already activated and with the
    // source's state filled in.
    ActivatedExternally();
    Target->PropertiesControl()->AddProperty(this, Controller, Controller->GetSourceActor());
}

// Only marks the record and notes the source's state at that moment; the target is not touched.
void OutputData::ActivatedExternally()
{
    Activated = true;
    if (Source)
        StateWhenActivated = Source->ActorState();
}

bool OutputData::IsActive() const
{
    if (!Source || !Data || !Target)
        return false;
    // The question is by effect id, so the same effect from another record also counts.
    if (Activated)
        return Target->PropertiesControl()->Contains(Data->ID);
    // Before activation this is a forecast: a duration of 2 that hit counts as active, a duration
    // of 0 does not.
    const bool lasts = Data->Duration == ActorPropertiesControl::NeverExpires || Data->Duration >= 1;
    return lasts && SuccessfulHit;
}

std::string OutputData::GroupID() const
{
    return OutputManagerUtility::FormatGroupIDFromActionID(ActionID);
}

std::string OutputData::ID() const
{
    return Controller ? Controller->ID : "";
}

std::string OutputData::ToString() const
{
    return Format("[OutputData: Source={0}, Target={1}, GroupID={2}, Attribute={3}, Property={4}, Ability={5}, "
                  "OutputValue={6}, TotalApplied={7}]",
        Source ? Source->ToString() : "", Target ? Target->ToString() : "", GroupID(), AttributeID, PropertyID,
        AbilityID, OutputValue, TotalApplied);
}
