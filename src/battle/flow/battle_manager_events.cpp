/*
 * Turns reports from actors, abilities, properties and the camera into battle reactions and into
 * events for listeners. OnActorEvent first lets ReactTo change the battle, the HUD or a bar, and
 * then posts a record of what happened; property events are only passed on. The Post overloads all
 * end in the one that takes just the arguments, which stays silent while LoadingPrevGameData is
 * set, though the reactions still run. A kill may complete the wave, and a ready turn chooses a
 * target and, in a server match, starts the turn timer.
 */
#include "battle/flow/battle_manager.h"

#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/actors/callout_info.h"
#include "battle/rules/battle_numbers.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/utility/sides.h"
#include "client/services/pvp_service.h"
#include "core/random_utility.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/widgets/enemy_ui_controller.h"

using Categories = BattleManagerEventCategories;
using QEL::Client::Service::PVPService;

void BattleManager::RegisterBattleEventHandler(const Ref<IBattleManagerListener>& listener)
{
    // Removing first keeps a listener that registers again from being entered twice and hearing
    // every event twice.
    UnregisterBattleEventHandler(listener);
    _onBattleEvent.Add(listener, &IBattleManagerListener::OnBattleManagerEvent);
}

void BattleManager::UnregisterBattleEventHandler(const Ref<IBattleManagerListener>& listener)
{
    _onBattleEvent.Remove(listener, &IBattleManagerListener::OnBattleManagerEvent);
}

void BattleManager::Post(const Ptr<BattleManagerEventArgs>& args)
{
    if (!LoadingPrevGameData)
        _onBattleEvent(args);
}

void BattleManager::Post(Categories category)
{
    Post(category, New<BattleManagerEventArgs>());
}

void BattleManager::Post(Categories category, const Ptr<BattleManagerEventArgs>& args)
{
    // The category is written into the caller's object, replacing what it held, so args must not
    // be null and should not be reused for a post of another category while a listener may still
    // hold it.
    args->BattleManagerEventCategory = category;
    Post(args);
}

void BattleManager::Post(
    Categories category, const Ref<base::Object>& source, Ptr<base::Object> data, ActorEvents actorEvent)
{
    Post(category,
        New<BattleManagerEventArgs>(
            BattleManagerEventArgs{.Source = source, .Data = std::move(data), .ActorEvent = actorEvent}));
}

void BattleManager::PostBattleEvent(BattleManagerEvents event)
{
    Post(Categories::BATTLE, New<BattleManagerEventArgs>(BattleManagerEventArgs{.BattleManagerEvent = event}));
}

void BattleManager::OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args)
{
    // Reacting comes before posting, so listeners see the battle after the change: on KILLED, for
    // example, the bar is already off and the wave may already be completing. Both actor and args
    // must be present, as they are used without a check.
    ReactTo(actor, *args);
    // Both ends of an ability restart the idle count, so the wait for idleness is measured anew
    // from the end of the last one.
    if (args->ActorEvent == ActorEvents::ABILITY_STARTED || args->ActorEvent == ActorEvents::ABILITY_COMPLETED)
        _idleTimer = 0;

    const BattleManagerEventArgs record{
        .Source = actor, .Args = args, .Initiator = actor, .ActorEvent = args->ActorEvent};
    Post(Categories::ACTOR, New<BattleManagerEventArgs>(record));
}

void BattleManager::OnAbilityEvent(const Ptr<AbilityEventArgs>& args)
{
    if (!args)
        return;
    // IDLE_START is taken as the end of the ability. It brings back the bar that
    // OnActorAbilityStarted hid.
    if (args->EventType == AbilityEvents::IDLE_START)
        OnAbilityFinished(args->Source);

    const BattleManagerEventArgs record{.Source = args->Source,
        .Data = args->Data,
        .Args = args,
        .Initiator = args->Source,
        .AbilityEvent = args->EventType};
    Post(Categories::ABILITY, New<BattleManagerEventArgs>(record));
}

void BattleManager::OnPropertyEvent(const Ptr<PropertyEventArgs>& args)
{
    if (!args)
        return;
    const BattleManagerEventArgs record{.Source = args->Source,
        .Data = args->Data,
        .Args = args,
        .Initiator = args->Source,
        .PropertyEvent = args->EventType};
    Post(Categories::PROPERTY, New<BattleManagerEventArgs>(record));
}

void BattleManager::OnSuperCamEvent(const SuperCamEventArgs& args)
{
    if (args.EventType == CameraEvents::ON_SEQUENCE_STARTED && args.Sequence == SuperCamManager::IdleSequence()) {
        // The targets of both sides are set again at each start of the idle sequence, from those
        // alive at that moment, so the camera does not keep framing the fallen.
        for (const char* owner : {PLAYER_TAG, OPPONENT_TAG}) {
            SuperCamManager::SetTargets(GameplayUtility::ActorListToSceneObjectList(LivingActorsOf(owner)),
                GameplayUtility::OwnerToSuperCamPlayerType(owner), true);
        }
    }
    Post(Categories::CAMERA);
}

void BattleManager::ReactTo(const Ref<ActorController>& actor, const ActorEventArgs& args)
{
    // Tests for the HUD as well as the actor, so the cases behind it, and OnActorManaFilled which
    // they call, can use _hud without a check of their own.
    const auto ownsTheTray = [&] { return _hud && actor == GetPlayerActor(true); };

    switch (args.ActorEvent) {
        using enum ActorEvents;
    case DAMAGED:
        OnActorDamaged(actor);
        break;
    case HEALED:
    case BLOCKED:
    case ABILITY_COMPLETED:
    case PLAYER_TURN_READY:
        UpdateActorUI(actor);
        break;
    case KILLED:
        OnActorKilled(actor);
        break;
    case REMOVED:
        DestroyActorUIDisplay(actor->UniqueGameID);
        break;
    case TURN_READY:
        OnActorTurnReady(actor);
        break;
    case TURN_READY_STUNNED:
        SendTurnLost(actor, PVPService::ACTION_STUNNED);
        break;
    case TURN_TIMED_OUT:
        SendTurnLost(actor, PVPService::ACTION_TIMEDOUT);
        break;
    case TARGETED:
        OnActorTargeted(actor);
        break;
    case ABILITY_QUEUED:
        if (ownsTheTray())
            _hud->OnPlayerAbilityQueued(args.Ability);
        break;
    case ABILITY_DEQUEUED:
        if (ownsTheTray())
            _hud->OnPlayerAbilityDequeued(args.Ability);
        break;
    case ABILITY_STARTED:
        OnActorAbilityStarted(actor, args.Ability);
        if (actor->IsPC())
            CountAbilityUse(args.Ability);
        break;
    case MANA_USED:
        if (ownsTheTray())
            _hud->UpdateManaPips();
        break;
    case MANA_FILLED:
        if (args.IntAmount != 0 && ownsTheTray())
            OnActorManaFilled(actor, args.IntAmount);
        break;
    case SPECIAL_USED:
    case SPECIAL_FILLED:
        // Companions are left out here, but the leads of both sides pass, unlike the mana cases,
        // which take the player's lead alone.
        if (_hud && !actor->IsCompanion())
            _hud->UpdateSpecialPips();
        break;
    case OUTPUT_INFO:
        OnActorOutputInfo(actor, args.OutputInfo);
        break;
    case CALLOUT_INFO:
        OnActorCalloutInfo(actor, args.CalloutInfo);
        break;
    default:
        break;
    }
}

void BattleManager::OnActorDamaged(const Ref<ActorController>& actor)
{
    if (_hud && actor == _player)
        _hud->OnPlayerDamaged();
    else if (_hud && ActorIsEnemyPlayer(actor))
        _hud->OnEnemyPlayerDamaged();
    UpdateActorUI(actor);
}

void BattleManager::OnActorKilled(const Ref<ActorController>& actor)
{
    RewardKill(actor);
    const Ref<ActorController> nextTarget = GetNextEnemyAttacker();
    // The bar is only switched off here. Its entry stays until the REMOVED event, or until a
    // revival replaces it.
    DisableActorUIDisplay(actor->UniqueGameID);
    if (_hud && actor->IsPC())
        _hud->OnPlayerKilled();

    if (!IsWaveComplete()) {
        // In a PVP match a side's companions fall with their lead: positions 1 to MAX_COMPANIONS
        // under the same owner are killed. A companion's own death skips this, so it does not take
        // the others along.
        if (IsPVP() && !actor->IsCompanion()) {
            for (int position = 1; position <= MAX_COMPANIONS; ++position)
                KillActor(position, actor->OwnerID);
        }
        // The target may be null when no foe is found; SelectNewTarget then does nothing.
        SelectNewTarget(nextTarget, false);
    } else if (!_completeFlowStarted) {
        if (_hud && _hud->HudVisible())
            _hud->ToggleDisplay(false);
        // Set before CompleteWave, so a further kill reported while the wave is being completed
        // does not complete it a second time.
        _completeFlowStarted = true;
        CompleteWave();
    }
}

void BattleManager::RewardKill(const Ref<ActorController>& victim)
{
    // In PVP only a companion's death earns mana, for either side. Elsewhere only the opponent's
    // losses count. If the opponent's companion falls in PVP, the player's actor at position 0 is
    // filled; if the opponent's lead falls, nobody gains.
    const bool earnsMana = IsPVP() ? victim->IsCompanion() : victim->OwnerID == OPPONENT_TAG;
    if (!earnsMana)
        return;
    if (const Ref<ActorController> lead = _factory->GetActorByOwnerAndPosition(GetOpposingOwner(victim->OwnerID), 0))
        lead->FillMana(GameplayUtility::ParseConstant(PVP_MANA_BONUS_COMPANION_KILL_ID, 1));
}

void BattleManager::OnActorTurnReady(const Ref<ActorController>& actor)
{
    if (!actor || !_hud)
        return;

    // SelectNewTarget ignores an actor that is already targeted, so the old marks must go first,
    // or choosing the same target again would neither remember it nor send it.
    UntargetAllActors();
    ChooseOpeningTarget(actor);
    if (actor->IsPC())
        _hud->ToggleCooldowns();
    for (const Ref<ActorController>& other : Pool())
        UpdateActorUI(other);

    // Comes after the choice of target, so the turn's opening target is settled before the timer
    // runs and the held actions are played.
    if (IsServerMatch() && ActorController::CurrentTurn() && LiveMatch()) {
        LiveMatch()->StartTurnTimer();
        LiveMatch()->PlayHeldActions();
    }
    _hud->OnActorTurnReady(actor);
}

void BattleManager::ChooseOpeningTarget(const Ref<ActorController>& actor)
{
    if (actor->IsPC()) {
        // Foes' turns move the target marks but not _lastTargetOfPC, so the player gets back the
        // target of the previous turn. A dead one is replaced by the automatic choice.
        if (_lastTargetOfPC && !_lastTargetOfPC->Dead())
            SelectNewTarget(_lastTargetOfPC, false);
        else
            AutoSelectOpponentTarget(actor->OwnerID);
        return;
    }

    // The absent player of an asynchronous match seems to pick a target, as a live one would.
    const bool standsInForPlayer = actor->IsEnemyPC() && LiveMatch() && LiveMatch()->IsAsync();
    const bool mayAct = actor == ActorController::CurrentTurn() && actor->ActionPhase() == ActionPhases::PLAYER_ACTIONS
        && _battleState == BattleStates::RUNNING;
    const Actors targets = LivingActorsOf(PLAYER_TAG);
    // The test for an empty list must precede the draw, since there would be no element to index.
    if (standsInForPlayer && mayAct && !targets.IsEmpty())
        SelectNewTarget(targets[RandomUtility::RandRange_Deterministic(0, targets.Count())], false);
}

void BattleManager::SendTurnLost(const Ref<ActorController>& actor, const std::string& actionID)
{
    if (CanSendPVPActions(actor) && LiveMatch())
        LiveMatch()->SendAction(actionID, actor->UniqueGameID, -1);
}

void BattleManager::OnActorTargeted(const Ref<ActorController>& actor)
{
    if (!_hud)
        return;
    if (IsShownOnHud(actor))
        _hud->MarkDirty();
    else if (const auto bar = GetActorDisplay(actor))
        bar->MarkDirty();
}

void BattleManager::OnActorAbilityStarted(const Ref<ActorController>& actor, const Ref<AbilityController>& ability)
{
    if (!_hud)
        return;

    // Fetched before the branches because the bar is hidden whichever of them runs: a player's
    // companion takes the first branch and can still have a bar.
    const Ref<UI::EnemyUIController> bar = GetActorDisplay(actor);
    if (actor->OwnerID == PLAYER_TAG) {
        _hud->OnPlayerAbilityStarted(ability);
        UpdateActorUI(actor);
    } else if (ActorIsEnemyPlayer(actor)) {
        _hud->OnEnemyAbilityStarted(ability);
        UpdateActorUI(actor);
    } else if (bar) {
        _hud->OnEnemyAbilityStarted(ability);
    }
    if (bar)
        bar->ToggleDisplay(false);
}

void BattleManager::OnAbilityFinished(const Ref<AbilityController>& ability)
{
    const Ref<ActorController> actor = ability->Actor;
    // Mirrors OnActorAbilityStarted: HUD actors report completion to the HUD, and the others get
    // their hidden bar back.
    if (_hud && IsShownOnHud(actor))
        _hud->OnPlayerAbilityCompleted(ability);
    else if (const auto bar = GetActorDisplay(actor))
        bar->ToggleDisplay(true);
}

void BattleManager::OnActorManaFilled(const Ref<ActorController>& actor, int amount)
{
    _hud->MarkDirty();
    // Mana filled during the intro makes no sound, though the callout and the pips still follow.
    if (_battlePhase != BattlePhases::INTRO)
        AudioManager::PlaySound("battle_mana");

    const auto callout = New<UI::CalloutInfo>();
    callout->InfoType = UI::CalloutInfo::InfoTypes::MANA;
    // An amount of 2 becomes " +2 ", with a space on each side.
    callout->CalloutText = fmt::format(" +{} ", amount);
    actor->CalloutInfo(callout);
    _hud->UpdateManaPips();
}
