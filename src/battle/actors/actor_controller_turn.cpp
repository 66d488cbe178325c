/*
 * Runs an actor's turn as a chain of checks. StartTurn claims the shared _currentTurn and waits
 * for ability movement to end; the checks then validate the turn, set a phase and hand on through
 * the OnTurn...Passed calls. Between steps, coroutines poll until phase, state, battle and camera
 * have come to rest. A turn that is no longer valid goes straight to FinishTurn, which gives up
 * _currentTurn and tells the battle.
 */
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/turn_manager.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "battle/rules/outputs/output_data.h"
#include "client/data/tables/battle/property_data.h"
#include "presentation/camera/super_cam_manager.h"

namespace {

constexpr float ConsumedTurnDelay = 0.25f;
constexpr int FullHitValue = 100;

}  // namespace

void ActorController::StartTurn()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    // A repeated call during the actor's own turn does nothing, so the turn is not counted twice.
    if (_currentTurn == this || (battle && battle->IsWaveComplete()))
        return;

    // Claimed before the wait below, so that a second call during the wait is already refused.
    _currentTurn = this;
    if (battle)
        ++battle->TurnCount;
    WaitForMovementComplete([this] {
        RunGameplaySettingsCheck();
        RunTurnReadyingCheck();
    });
}

void ActorController::RunGameplaySettingsCheck()
{
    FillMana(MANA_PER_TURN);
}

void ActorController::RunTurnReadyingCheck()
{
    if (!ValidateTurn())
        return FinishTurn();

    PostEvent(ActorEvents::TURN_READYING);
    ChangePhase(ActionPhases::READYING);
    if (const Ref<HazardManager> hazards = HazardManager::Instance())
        hazards->CountHazardDurations(this);
    ++_turnCount;
    // FinishTurn reads this count: if it is still 0 by then, the turn is recorded as skipped.
    _actionCount = 0;
    ChangeState(ActorStates::IDLE);
    ChangePhase(ActionPhases::WAIT);
    OnTurnReadyCheckPassed();
}

void ActorController::RunTurnStatusCheck()
{
    if (!ValidateTurn())
        return FinishTurn();

    // Asked before the effects tick, because the tick may let the stun expire.
    if (Stunned()) {
        // Carries the answer over to RunTurnStunCheck, which runs after the tick and could no
        // longer ask.
        _stunnedThisTurn = true;
        ShowStun();
    }
    ApplyStatusProperties();
    // If effects are ticking, the phase is STATUS_DAMAGE and the wait lasts until
    // OnPropertyRecurComplete sets it back to WAIT.
    WaitForReady([this] { OnTurnStatusCheckPassed(); });
}

void ActorController::ShowStun()
{
    const auto stun = _propertiesControl->GetAllProperties().Find(
        [](const auto& instance) { return instance->Data && instance->Data->Family == "stun"; });
    // Building an output may use up a seeded draw, so this is more than display: both peers must do it.
    if (stun)
        OutputInfo(New<OutputData>(stun->Property, stun->Source, stun->Target, FullHitValue, false));
}

void ActorController::RunTurnStunCheck()
{
    if (!ValidateTurn())
        return FinishTurn();

    ChangePhase(ActionPhases::STUN_CHECK);
    if (!_stunnedThisTurn) {
        // WaitForReady needs the WAIT phase, so STUN_CHECK has to be left before waiting.
        ChangePhase(ActionPhases::WAIT);
        WaitForReady([this] { OnTurnStunCheckPassed(); });
        return;
    }

    // A stunned actor loses its queued abilities and its turn. Only the fixed delay separates this
    // from the end of the turn, and FinishTurn puts the phase back to WAIT.
    RemoveStunCount();
    ResetAbilityQueue();
    Delay(STUN_PHASE_DELAY, [this] {
        PostEvent(ActorEvents::TURN_READY_STUNNED);
        FinishTurn();
    });
}

void ActorController::RunTurnReflexCheck()
{
    if (!ValidateTurn())
        return FinishTurn();

    PostEvent(ActorEvents::TURN_REFLEX_CHECK);
    ChangePhase(ActionPhases::REFLEX_ACTIONS);
    CheckAbilityQueue([this] { OnTurnReflexCheckPassed(); });
}

void ActorController::RunTurnPlayerActionCheck()
{
    if (!ValidateTurn())
        return FinishTurn();

    // A consumed turn ends after a quarter of a second without PLAYER_ACTIONS or the ready events,
    // so nobody is asked for input.
    if (_turnConsumed) {
        CallAfter(ConsumedTurnDelay, [this] { FinishTurn(); });
        return;
    }

    // Set before the events, which carry the current phase to their listeners.
    ChangePhase(ActionPhases::PLAYER_ACTIONS);
    PostEvent(ActorEvents::TURN_READY);
    if (OwnerID == Owners::Player)
        PostEvent(ActorEvents::PLAYER_TURN_READY);
    else if (OwnerID == Owners::Opponent)
        PostEvent(ActorEvents::ENEMY_TURN_READY);

    // An AI that finds nothing to play has to restore WAIT here, or the wait below would last as
    // long as the turn stays valid.
    if (_aiActive && !RunAIAbilitySelection(DrawThinkingTime()))
        ChangePhase(ActionPhases::WAIT);
    // The phase only returns to WAIT when a card has been played, so this also waits for a human or a peer.
    // The wait outlasts a turn that times out.
    WaitForReady([this, turn = TurnCount()] {
        // If turn 4 times out and this wait wakes during the actor's turn 5, the numbers differ
        // and the old callback does nothing.
        if (_currentTurn == this && TurnCount() == turn)
            OnTurnPlayerActionCheckPassed();
    });
}

void ActorController::RunTurnEnd()
{
    CheckAbilityQueue([this] { FinishTurn(); });
}

void ActorController::FinishTurn()
{
    // These flags are cleared even if the turn belongs to someone else. The rest runs once per
    // turn, since a second call finds _currentTurn already given up.
    _stunnedThisTurn = false;
    _turnConsumed = false;
    if (_currentTurn != this)
        return;

    ApplyBuffProperties();
    _turnSkipped = _actionCount == 0;
    _previousTurn = _currentTurn;
    // Has to be cleared before the battle is told, because StartTurn refuses an actor that is
    // still the current one.
    _currentTurn = nullptr;
    ChangeState(ActorStates::IDLE);
    ChangePhase(ActionPhases::WAIT);
    PostEvent(ActorEvents::TURN_COMPLETED);
    if (const Ref<BattleManager> battle = BattleManager::Instance())
        battle->FinishTurn();
}

void ActorController::TurnTimedOut()
{
    // Posted first, while the actor still holds the turn and its phase.
    PostEvent(ActorEvents::TURN_TIMED_OUT);
    FinishTurn();
}

// Also false without a battle, so a turn cannot go on after the battle object is gone.
bool ActorController::ValidateTurn() const
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    return !_dead && battle && !battle->AreAllDead(BattleManager::GetOpposingOwner(OwnerID));
}

bool ActorController::ValidateGameState() const
{
    if (_actionPhase != ActionPhases::WAIT || _actorState != ActorStates::IDLE)
        return false;
    const Ref<BattleManager> battle = BattleManager::Instance();
    // A camera that is not idle holds up the next step of the turn.
    if (!battle || !battle->IsFighting() || !SuperCamManager::Instance() || !SuperCamManager::PlayingIdle())
        return false;
    // Only a body that has sunk can be revived, and two peers would not see it sink at the same point of a turn.
    return !battle->PauseTurns() && !(battle->IsLive() && battle->CheckActorIsDying());
}

void ActorController::ChangeState(ActorStates state)
{
    // The new state is stored before the event is posted, so listeners that read it see the new
    // value. Setting the same state again posts nothing.
    if (std::exchange(_actorState, state) != state)
        PostEvent(ActorEvents::STATE_CHANGE);
}

void ActorController::ChangePhase(ActionPhases phase)
{
    if (std::exchange(_actionPhase, phase) != phase)
        PostEvent(ActorEvents::PHASE_CHANGE);
}

void ActorController::Delay(float seconds, Callback callback)
{
    StartRoutine(DelayRoutine(seconds, std::move(callback)));
}

void ActorController::WaitForReady(Callback callback)
{
    // An invalid turn ends the wait too. Otherwise a dead actor's turn could hang here; the check
    // that follows validates again and finishes it.
    StartRoutine(CallWhen([this] { return !ValidateTurn() || ValidateGameState(); }, std::move(callback)));
}

void ActorController::WaitForMovementComplete(Callback callback)
{
    const auto isAtRest = [this] { return _abilityMovingToOriginCount == 0 && _abilityMovingToTargetCount == 0; };
    StartRoutine(CallWhen(isAtRest, std::move(callback)));
}

Routine ActorController::DelayRoutine(float seconds, Callback callback)
{
    for (float elapsed = 0; elapsed < seconds;) {
        // Time is added before the frame is awaited: at 0.1 s per frame a delay of 0.25 s takes
        // three frames, and a delay of 0 calls back without waiting.
        elapsed += engine::Time::Delta();
        co_await NextFrame();
    }
    if (callback)
        callback();
}

Routine ActorController::CallWhen(std::function<bool()> test, Callback callback)
{
    co_await Until(std::move(test));
    if (callback)
        callback();
}

bool ActorController::CarriesEffects() const
{
    return _propertiesControl && _propertiesControl->Count() > 0;
}

// The effect container answers these two phases by ticking its effects, then calls `OnPropertyRecurComplete`.
void ActorController::ApplyStatusProperties()
{
    // Without effects nobody would answer the phase and set it back to WAIT, so it is not entered.
    if (CarriesEffects())
        ChangePhase(ActionPhases::STATUS_DAMAGE);
}

void ActorController::ApplyBuffProperties()
{
    if (CarriesEffects())
        ChangePhase(ActionPhases::BUFF_CHECK);
}

void ActorController::OnPropertyRecurComplete()
{
    ChangePhase(ActionPhases::WAIT);
}

void ActorController::ApplyPrevGameState()
{
    ChangeState(ActorStates::IDLE);
    ChangePhase(ActionPhases::WAIT);
}

void ActorController::OnAbilityEvent(const Ptr<AbilityEventArgs>& args)
{
    if (!args)
        return;

    switch (args->EventType) {
    case AbilityEvents::MOVE_TO_TARGET_START:
        // IsMoving covers the whole trip, from setting out to being back at the origin, including
        // the time spent at the target.
        IsMoving = true;
        ++_abilityMovingToTargetCount;
        break;
    case AbilityEvents::MOVE_TO_TARGET_END:
        // Kept at 0 or above: an end without a start would otherwise make the count negative, and
        // WaitForMovementComplete waits for exactly 0.
        _abilityMovingToTargetCount = std::max(_abilityMovingToTargetCount - 1, 0);
        break;
    case AbilityEvents::MOVE_TO_ORIGIN_START:
        ++_abilityMovingToOriginCount;
        break;
    case AbilityEvents::MOVE_TO_ORIGIN_END:
        IsMoving = false;
        _abilityMovingToOriginCount = std::max(_abilityMovingToOriginCount - 1, 0);
        break;
    default:
        break;
    }
}

void ActorController::FillGauge(int amount)
{
    ApplyGenericOutput("turn_gauge", amount);
}

void ActorController::UseGauge(int amount)
{
    FillGauge(-amount);
}

void ActorController::ResetInitiative()
{
    // Takes away the full current value: a gauge of 70 gets an output of -70.
    UseGauge(TurnGauge);
}

void ActorController::ApplyTurnRibbonShift()
{
    if (RibbonMovement == 0)
        return;
    BattleManager::Instance()->TurnManagerInstance()->TemporaryShift(RibbonMovement, this);
    // A movement of 2 shifts the actor by 2 and then sends -2 as the knockback output.
    ApplyGenericOutput("knockback", -RibbonMovement);
}

void ActorController::InitiativeChanged()
{
    PostEvent(ActorEvents::INITIATIVE_CHANGED);
}
