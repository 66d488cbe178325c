/*
 * Runs an actor's abilities, one at a time, whether played from the hand or taken from a queue.
 * Either way a use config carries the costs and the completion, and activation holds `_inAction`
 * until that completion clears it and returns the actor to idle. Queued entries wait in order;
 * draining the queue activates the front one, waits for the actor to be ready, then looks again.
 */
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "client/client_manager.h"
#include "client/services/pvp_service.h"

Ptr<AbilityUseConfig> ActorController::GetAbilityConfig(const Ref<AbilityController>& /*ability*/)
{
    // Each call makes a new config, so a caller can change its flags or target without touching
    // another use.
    return New<AbilityUseConfig>(this, AbilityUseConfig::Completion(this, &ActorController::OnAbilityComplete));
}

Ptr<AbilityUseConfig> ActorController::GetAbilityConfig(std::string_view id)
{
    return GetAbilityConfig(GetAbility(id));
}

void ActorController::ActivateAbility(Ptr<AbilityUseConfig> config, Ref<AbilityController> ability)
{
    // An unusable request still completes, with an empty ability, so whoever waits on the
    // completion events is not left hanging.
    if (!config || !RowOf(ability))
        return OnAbilityComplete();
    _resettingPosition = false;
    if (_inAction)
        return;

    // An ability fired from the queue outside the player action phase leaves the hand as it is.
    const bool isPlayedFromHand = _actionPhase == ActionPhases::PLAYER_ACTIONS && _equippedAbilities.Contains(ability);
    if (isPlayedFromHand && HasActivation(ability, GameplayCommon::ActivationTypes::ACTIVE)) {
        UnEquipAbility(ability);
        EquipNextAbility();
    }

    // Set before `Activate`, because an ability that completes inside that call clears the flag
    // again; set afterwards, it would stay on and block every later ability.
    _inAction = true;
    ChangeState(ActorStates::USING_ABILITY);
    PostEvent(New<ActorEventArgs>(ActorEvents::ABILITY_STARTED, ability));

    // Asked now: an ability without animation completes inside `Activate`, and so ends the phase that allows sending.
    const Ref<BattleManager> battle = BattleManager::Instance();
    const bool mustTellPeer = battle && battle->CanSendPVPActions(this);
    ability->Activate(config);

    if (battle) {
        _lastTarget = battle->GetCurrentlyTargetedActor();
        if (mustTellPeer)
            SendActionToPeer(ability);
    }
    _currentAbilityUsed = ability;
    ++_actionCount;
}

void ActorController::SendActionToPeer(const Ref<AbilityController>& ability) const
{
    // A negative id means there is no target to name, and nothing is sent.
    const int targetID = BattleManager::Instance()->GetActiveTargetUniqueID(Owners::Opponent);
    // A match that is played offline has no client.
    if (targetID >= 0 && ClientManager::Instance())
        ClientManager::Instance()->PVPService()->SendAction(IdOf(ability), UniqueGameID, targetID);
}

void ActorController::OnAbilityComplete(const Ref<AbilityController>& ability, bool /*success*/)
{
    // Cleared before the events go out, so a listener may start the next ability from its handler.
    _inAction = false;
    ChangeState(ActorStates::IDLE);
    ChangePhase(ActionPhases::WAIT);
    PostEvent(ActorEvents::ATTACK_COMPLETED);
    PostEvent(New<ActorEventArgs>(ActorEvents::ABILITY_COMPLETED, ability));
}

void ActorController::AddAbilityToQueue(const Ref<AbilityController>& ability, bool addOnce, bool consumeTurn,
    bool consumeMana, bool consumeCooldown, const Ref<ActorController>& targetOverride, bool canActivateSameTurn)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    // `addOnce` compares ids only: a second request for a queued id is dropped even if its target
    // differs. Without it, two requests give a `GetQueueCount` of 2.
    if (!ability || !battle || (addOnce && AbilityInQueue(IdOf(ability))))
        return;

    const Ptr<AbilityUseConfig> config = GetAbilityConfig(ability);
    config->TargetOverride = targetOverride;
    config->ConsumeTurn = consumeTurn;
    config->ConsumeMana = consumeMana;
    config->ConsumeCooldown = consumeCooldown;
    _abilityQueue.Add({
        .Ability = ability,
        .Config = config,
        .ConsumeTurn = consumeTurn,
        .CanActivateSameTurn = canActivateSameTurn,
        .TurnCreated = battle->TurnCount,
    });
    PostEvent(New<ActorEventArgs>(ActorEvents::ABILITY_QUEUED, ability));
}

void ActorController::AddAbilityToQueue(std::string_view id, bool addOnce, bool consumeTurn, bool consumeMana,
    bool consumeCooldown, const Ref<ActorController>& targetOverride, bool canActivateSameTurn)
{
    AddAbilityToQueue(
        GetAbility(id), addOnce, consumeTurn, consumeMana, consumeCooldown, targetOverride, canActivateSameTurn);
}

int ActorController::GetQueueCount(std::string_view id) const
{
    return _abilityQueue.Count([id](const AbilityQueueInfo& entry) { return IdOf(entry.Ability) == id; });
}

void ActorController::CheckAbilityQueue(Callback callback)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    // Only the front entry is tested, so one that must wait also holds back those behind it.
    if (_abilityQueue.IsEmpty() || !ValidateTurn() || !_abilityQueue.front().CanFireIn(battle->TurnCount)) {
        if (callback)
            callback();
        return;
    }

    // Taken out before it is activated, so the next pass sees the following entry.
    const AbilityQueueInfo entry = _abilityQueue.TakeAt(0);
    if (entry.ConsumeTurn)
        _turnConsumed = true;
    if (entry.Config->TargetOverride)
        battle->SelectNewTarget(entry.Config->TargetOverride, false);
    ActivateAbility(entry.Config, entry.Ability);
    WaitForReady([this, callback = std::move(callback)] { CheckAbilityQueue(callback); });
}
