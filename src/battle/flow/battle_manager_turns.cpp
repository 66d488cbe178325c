/*
 * Passes the turn from one actor to the next and lets queued abilities cut in between. FinishTurn
 * takes the first valid interruption, or starts the next turn when there is none; an interruption
 * calls FinishTurn again on completion, so the queue empties one use at a time. The battle's time
 * scale and its fast-forward sounds are handled here as well.
 */
#include "battle/flow/battle_manager.h"

#include "battle/actors/ability_use_config.h"
#include "battle/actors/actor_controller.h"
#include "client/services/pvp_service.h"
#include "presentation/audio/audio_manager.h"
#include "ui/battle/battle_hud_controller.h"

namespace {

bool AwaitsShift(const Ref<ActorController>& actor)
{
    return actor && !actor->Dead() && actor->RibbonMovement != 0;
}

}  // namespace

bool BattleManager::TurnInterruption::Validate() const
{
    // A frozen figure never finishes a use, and the turns would wait for it for ever.
    return Source && !Source->Dead() && !Source->Frozen() && Ability;
}

void BattleManager::StartTurn()
{
    // Does nothing while an actor still holds the turn, so a repeated call cannot skip anyone.
    if (ActorController::CurrentTurn())
        return;
    UpdateTurnShifts();
    _turnManager->ActivateNextTurn();
}

void BattleManager::FinishTurn()
{
    if (_battleState != BattleStates::RUNNING || !_hud)
        return;

    const std::optional<TurnInterruption> interruption = TakeInterruption();
    UntargetAllActors();
    // A queued interruption runs even when the wave is complete; only the next turn is held back.
    if (interruption)
        RunInterruption(*interruption);
    else if (!IsWaveComplete())
        StartTurn();
}

void BattleManager::UpdateTurnShifts()
{
    const auto distanceAhead = [this](const Ref<ActorController>& actor) {
        const int index = _turnManager->GetNextActorTurnIndex(actor);
        // An index behind the current one belongs to the next round. With four in the order and
        // the turn at index 3, index 1 counts as 5.
        return index < _turnManager->TurnIndex() ? index + _turnManager->TurnOrder().Count() : index;
    };

    Actors shifted = Pool().FindAll(AwaitsShift);
    // The negated distance sorts the actor farthest from its turn to the front.
    shifted.SortBy([&](const Ref<ActorController>& actor) { return -distanceAhead(actor); });
    for (const Ref<ActorController>& actor : shifted) {
        // Tested again because an earlier shift in this loop may have settled this one.
        if (AwaitsShift(actor))
            actor->ApplyTurnRibbonShift();
    }
}

void BattleManager::AddTurnInterruption(
    const Ref<ActorController>& source, const Ref<AbilityController>& ability, const Ref<ActorController>& target)
{
    // Nothing is checked on adding; TakeInterruption validates each entry when its time comes and
    // drops those that fail.
    _interruptions.Add({source, ability, target});
}

int BattleManager::GetInterruptCount(
    const Ref<ActorController>& source, const Ref<AbilityController>& ability, const Ref<ActorController>& target) const
{
    return static_cast<int>(std::ranges::count(_interruptions, TurnInterruption{source, ability, target}));
}

std::optional<BattleManager::TurnInterruption> BattleManager::TakeInterruption()
{
    while (!_interruptions.IsEmpty()) {
        if (const TurnInterruption next = _interruptions.TakeAt(0); next.Validate())
            return next;
    }
    return {};
}

void BattleManager::RunInterruption(const TurnInterruption& interruption)
{
    const Ref<ActorController> source = interruption.Source;
    const auto onComplete = [this, source](const Ref<AbilityController>& ability, bool success) {
        // This completion replaces the usual one, so the source has to be told here before the
        // turns move on.
        if (source)
            source->OnAbilityComplete(ability, success);
        FinishTurn();
    };
    const auto config = New<AbilityUseConfig>(source, AbilityUseConfig::Completion(this, onComplete));
    config->TargetOverride = interruption.Target;

    SelectNewTarget(interruption.Target, false);
    source->ActivateAbility(config, interruption.Ability);
}

bool BattleManager::PauseTurns() const
{
    if (!IsLive())
        return false;
    const auto match = LiveMatch();
    // Only a live match with a real peer holds the turns, and only until it is ready.
    return match && !match->IsReady() && !match->IsAsync() && !match->IsTrainerMatch();
}

void BattleManager::SetBattleTimeScale(float t)
{
    if (_timeScaleLocked)
        return;

    _gameTimeScale = t;
    engine::Time::SetScale(t);
    // Back at normal speed, the fast-forward loop is stopped and the sound effects return.
    if (base::Approximately(t, 1))
        RefreshFastForwardAudio(0);
    if (_hud)
        _hud->UpdateFastForwardText();
}

void BattleManager::ResetGameTime()
{
    // The lock must go first, or SetBattleTimeScale would return without changing anything.
    SetTimeScaleLock(false);
    SetBattleTimeScale(1);
}

void BattleManager::RefreshFastForwardAudio(int speedIndex)
{
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio)
        return;

    switch (speedIndex) {
    case 0:
        // No loop is running, so a repeated return to normal speed plays no stop sound.
        if (_fastForwardLoop == AudioManager::NoSound)
            break;
        audio->StopFromId(std::exchange(_fastForwardLoop, AudioManager::NoSound));
        audio->ToggleMute(false, AudioManager::SFX);
        audio->PlayFromAudioBank("battle_ff_3x_stop");
        break;
    case 1:
        audio->ToggleMute(true, AudioManager::SFX);
        audio->PlayFromAudioBank("battle_ff_2x_start");
        _fastForwardLoop = audio->PlayFromAudioBank("battle_ff_2x_loop");
        break;
    case 2:
        // The slower loop ends before its ID is overwritten; afterwards it could no longer be
        // stopped.
        audio->StopFromId(_fastForwardLoop);
        _fastForwardLoop = audio->PlayFromAudioBank("battle_ff_3x_loop");
        audio->ToggleMute(true, AudioManager::SFX);
        break;
    default:
        break;
    }
}
