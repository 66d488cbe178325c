/*
 * Rebuilds a battle in progress from saved mode data and a list of earlier outputs.
 * ApplyPrevGameState runs the steps in a fixed order: actors and hands, active effects, replayed
 * outputs, empowerment, history, and last the removal of the fallen. It then either completes the
 * wave or resumes the match. LoadingPrevGameData is set throughout the rebuild, and ResumeMatch
 * clears it.
 */
#include "battle/flow/battle_manager.h"

#include "app/modes/battle_mode_data.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_data.h"
#include "battle/rules/outputs/output_manager.h"
#include "client/services/active_property_data.h"
#include "client/services/pvp_service.h"
#include "ui/battle/battle_hud_controller.h"

namespace {

// The first HAND_SIZE IDs fill the hand in order; an ID after those becomes the next card to draw.
void RestoreHand(const Ref<ActorController>& lead, const List<std::string>& ids)
{
    lead->ClearEquipped();
    for (int i = 0; i < ids.Count(); ++i) {
        if (i < ActorController::HAND_SIZE)
            lead->EquipAbility(lead->GetAbility(ids[i]));
        else
            lead->SetNextAbility(lead->GetAbility(ids[i]));
    }
}

void ReplayGenericOutput(const Ptr<OutputData>& output)
{
    output->TotalApplied = ActorAttributeMappings::AdjustAttributeByID(
        output->Target, output->AttributeID, output->OutputValue, GameplayCommon::ModTypes::ADD);
    ++output->Source->GenericActionCount;
}

void ReplayEffect(const Ptr<OutputData>& output)
{
    const Ref<AbilityController> ability = output->Source->GetAbility(output->AbilityID);
    if (!ability)
        return;
    // Counted before the property is looked up, so an output with an unknown property still counts
    // as an activation of its ability.
    ability->SetCurrentActivationCount(ability->CurrentActivationCount() + 1);

    output->Controller = ability->GetAbilityProperty(output->PropertyID);
    if (!output->Controller)
        return;
    output->Data = output->Controller->GetPropertyData();
    // A miss changes no attribute, yet it counts towards the controller's activations below.
    if (output->SuccessfulHit)
        output->TotalApplied = ActorAttributeMappings::AdjustAttributeByOutputInfo(output->Target, output);
    ++output->Controller->ActivationCount;
}

}  // namespace

void BattleManager::ApplyPrevGameState(const List<Ptr<OutputData>>& prevData, int fromTurn)
{
    LoadingPrevGameData = true;
    TurnCount = _config->CurrentTurnCount;

    // Actors and effects come first because the replayed outputs adjust attributes on top of that
    // restored state.
    for (const Ref<ActorController>& actor : Pool())
        RestoreActor(actor);
    RestoreEffects();
    for (const Ptr<OutputData>& output : prevData)
        ApplyPrevOutput(output, fromTurn);
    RestoreEmpowerment();
    // Handed over after the replay, since ApplyPrevOutput skips each output whose ActionID the
    // manager already holds.
    OutputManager::Instance()->ApplyPreviousHistory(OutputManager::BuildActionSetFromOutputList(prevData));

    // Must come before the wave check, which would otherwise still see the fallen.
    RemoveFallen();
    _battleState = BattleStates::RUNNING;
    if (IsWaveComplete())
        CompleteWave();
    else
        ResumeMatch();
}

void BattleManager::RestoreActor(const Ref<ActorController>& actor)
{
    if (const Ref<SceneObject> start = GetObjectStartPosition(actor->OwnerID, actor->PositionIndex)) {
        actor->Object()->SetPosition(start->Position());
        actor->Object()->SetRotation(start->Rotation());
    }
    actor->ApplyPrevGameState();

    const auto& hands = _config->ModeData->PrevEquippedAbilities;
    // Saved hands are ordered by match slot, not by side. In slot 1 the player reads entry 1 and
    // the opponent entry 0. Companions have no saved hand.
    const int entry = actor->IsPC() ? PVPSlot() : 1 - PVPSlot();
    if (!actor->IsCompanion() && hands.HasIndex(entry) && hands[entry])
        RestoreHand(actor, hands[entry]->AbilityIDs);
}

void BattleManager::RestoreEffects()
{
    // Gathered per target first, so that each actor receives all its effects in one call.
    OrderedMap<int, ActivePropertyMap> effectsByTarget;
    for (const auto& saved : _config->ModeData->PrevActiveProperties) {
        const Ref<ActorController> target = saved ? _factory->GetActorByUniqueID(saved->TargetUID) : nullptr;
        if (!target)
            continue;
        // Only the target has to exist; the effect is built even if the lookup finds no source
        // actor.
        const auto effect = New<ActiveProperty>(_factory->GetActorByUniqueID(saved->SourceUID), target, *saved);
        if (effect->Property)
            effectsByTarget[saved->TargetUID].Add(effect, saved->Expiry);
    }
    // The lookup needs no null test: only targets found in the loop above have an entry.
    for (const auto& [uid, effects] : effectsByTarget)
        _factory->GetActorByUniqueID(uid)->PropertiesControl()->SetActiveProperties(effects);
}

void BattleManager::ApplyPrevOutput(const Ptr<OutputData>& output, int fromTurn)
{
    // Outputs built before fromTurn are taken as part of the restored state. With fromTurn 5, one
    // from turn 4 is skipped and one from turn 5 is replayed.
    if (!output || output->ActionID.empty() || output->TurnConstructed < fromTurn
        || OutputManager::Instance()->HasActionID(output->ActionID))
        return;

    output->Source = _factory->GetActorByUniqueID(output->SourceUID);
    output->Target = _factory->GetActorByUniqueID(output->TargetUID);
    if (!output->Source || !output->Target)
        return;
    // Both actors are set to the turn they were on when the output was made, before its effect is
    // applied.
    output->Source->SetTurn(output->SourceTurnConstructed);
    output->Target->SetTurn(output->TargetTurnConstructed);

    // An attribute change that names no ability is replayed directly; everything else goes through
    // its ability and property.
    if (!output->AttributeID.empty() && output->AbilityID == OutputData::None)
        ReplayGenericOutput(output);
    else
        ReplayEffect(output);
}

void BattleManager::RestoreEmpowerment()
{
    for (const auto& saved : _config->ModeData->PrevEmpoweredAbilities) {
        // Entries whose actor or ability can't be found are skipped.
        const Ref<ActorController> actor = saved ? _factory->GetActorByUniqueID(saved->ActorUID) : nullptr;
        if (const Ref<AbilityController> ability = actor ? actor->GetAbility(saved->AbilityID) : nullptr)
            ability->ActivateEmpowered(saved->Count);
    }
}

void BattleManager::RemoveFallen()
{
    // Companions fall with their lead. Left standing, they would make a lost match look won.
    const Actors fallen = Pool().FindAll([this](const Ref<ActorController>& actor) {
        return actor->Dead() || !_factory->GetActorByOwnerAndPosition(actor->OwnerID, 0);
    });
    // Works on a separate list, so the pool is not being walked while actors are taken out of it.
    for (const Ref<ActorController>& actor : fallen) {
        DestroyActorUIDisplay(actor->UniqueGameID);
        _factory->RemoveActor(actor, true);
    }
}

void BattleManager::ResumeMatch()
{
    ShowActorDisplays();
    UpdateTurnShifts();
    _hud->SwapOutCards(_player->EquippedAbilities(), _player->NextAbilityToEquip());
    _hud->ToggleDisplay(true);
    _hud->UpdateSpecialPips();
    _hud->UpdateManaPips();
    _hud->MarkDirty();

    // The phase changes while LoadingPrevGameData is still set, so code that tests the flag, as
    // ApplyPVPSettings does, still sees a battle being restored.
    ChangeBattlePhase(BattlePhases::FIGHT);
    LoadingPrevGameData = false;
    _turnManager->SetIndex(_config->CurrentTurnIndex);
    // Needed a second time: the shifts are ordered by distance from the turn index, which has only
    // now been restored.
    UpdateTurnShifts();
    LiveMatch()->WaitingForReady({});
}
