/*
 * Turns screen input into targets, info popups and abilities. A press on an actor starts a hold
 * and may target a foe; while it lasts UpdateHold adds up time until the popup opens, and
 * releasing resets it. Every choice of target ends in SelectNewTarget, which marks one actor,
 * unmarks the rest of the pool and, on a PC's turn, remembers the choice and sends it to a server
 * match. BlockInput stops presses and holds while a window is open or the battle is not running.
 */
#include "battle/flow/battle_manager.h"

#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/actors/classes/character_class_base.h"
#include "client/services/pvp_service.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_controller.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/widgets/enemy_ui_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

constexpr int TapToTarget = 1;
constexpr float FingerRadius = 0.4f;
constexpr float PickDistance = 100;

bool IsTurnOfPC()
{
    return ActorController::CurrentTurn() && ActorController::CurrentTurn()->IsPC();
}

}  // namespace

bool BattleManager::BlockInput() const
{
    return WindowsManager::Instance()->ActiveWindows() > 0 || _battleState != BattleStates::RUNNING;
}

void BattleManager::OnScreenInputDown(const BattleInput::InputData& data)
{
    if (BlockInput())
        return;

    if (const Ref<ActorController> actor = GetActorFromRaycast(data.ScreenPos)) {
        // The hold starts for any actor hit, friend or foe, since both have an info popup.
        // Targeting below is limited to the opponent's actors on a PC's turn.
        _heldActor = actor;
        _inputHeld = true;
        if (TargetingMode == TapToTarget && actor->OwnerID == OPPONENT_TAG && IsTurnOfPC())
            SelectNewTarget(actor, true);
    }
    Post(BattleManagerEventCategories::INPUT);
}

void BattleManager::OnScreenInput(const BattleInput::InputData& data)
{
    if (BlockInput())
        return;
    if (_inputHeld && _heldActor)
        UpdateHold(data.ScreenPos);
    Post(BattleManagerEventCategories::INPUT);
}

void BattleManager::OnScreenInputUp(const BattleInput::InputData& /*data*/)
{
    if (!_hud)
        return;

    if (!BlockInput()) {
        ResetHold();
        Post(BattleManagerEventCategories::INPUT);
    } else if (_waitingForChestOpen) {
        OnChestTapped();
    }
}

void BattleManager::UpdateHold(Vec3 screenPos)
{
    // Sliding off the actor ends the hold, and coming back does not resume it; a new press is
    // needed.
    if (GetActorFromRaycast(screenPos) != _heldActor) {
        ResetHold();
        return;
    }

    _heldTime += engine::Time::Delta();
    // With _actionTime at 0.5 and frames of 0.25 seconds, the second frame opens the popup.
    // Outside the fight the time keeps adding up and the popup waits.
    if (_heldTime >= _actionTime && IsFighting()) {
        ShowInfoPopup(_heldActor);
        // Without this the popup would be opened again on each further frame of the same press.
        ResetHold();
    }
}

void BattleManager::ShowInfoPopup(const Ref<ActorController>& actor)
{
    if (actor->OwnerID == PLAYER_TAG || ActorIsEnemyPlayer(actor))
        _hud->ShowInfoPopup(actor);
    else if (const auto bar = GetActorDisplay(actor))
        bar->ShowInfoPopup();
}

void BattleManager::ResetHold()
{
    _heldTime = 0;
    _heldActor = {};
    _inputHeld = false;
}

Ref<ActorController> BattleManager::GetActorFromRaycast(Vec3 screenPos) const
{
    if (!_superCam)
        return {};
    const auto hit
        = engine::SphereCast(_superCam->Cam()->ScreenPointToRay(Vec2(screenPos)), FingerRadius, PickDistance);
    return hit ? hit->Collider->GetComponentInParent<ActorController>() : nullptr;
}

void BattleManager::SelectNewTarget(const Ref<ActorController>& actor, bool audioTrigger)
{
    // An actor already targeted is skipped, so repeated taps neither play the sound nor send the
    // change again.
    if (!actor || actor->Dead() || actor->Targeted())
        return;

    if (audioTrigger)
        AudioManager::PlaySound("battle_target_select");
    actor->Target(true);
    for (const Ref<ActorController>& other : Pool()) {
        if (other != actor)
            other->Target(false);
    }
    // On other turns only the marks change, which keeps the player's own choice in _lastTargetOfPC
    // for the next turn.
    if (!IsTurnOfPC())
        return;

    _lastTargetOfPC = actor;
    if (_hud)
        _hud->UpatePowerToTarget(actor);
    if (IsServerMatch() && LiveMatch())
        LiveMatch()->SendTargetChange(actor->UniqueGameID);
}

void BattleManager::SelectNewTarget(int target)
{
    if (_factory)
        SelectNewTarget(_factory->GetActorByUniqueID(target), false);
}

void BattleManager::AutoSelectOpponentTarget(std::string_view ownerID)
{
    const auto isFoe = [ownerID](const auto& actor) { return actor && !actor->Dead() && actor->OwnerID != ownerID; };
    // A living foe that is already targeted is kept. Otherwise the first living foe in pool order
    // is taken, or nothing if there is none.
    if (!isFoe(GetCurrentlyTargetedActor()))
        SelectNewTarget(Pool().Find(isFoe), false);
}

void BattleManager::UntargetAllActors()
{
    for (const Ref<ActorController>& actor : Pool())
        actor->Target(false);
}

Ref<ActorController> BattleManager::GetCurrentlyTargetedActor() const
{
    return Pool().Find([](const auto& actor) { return actor && actor->Targeted(); });
}

int BattleManager::GetActiveTargetUniqueID(std::string_view ownerID) const
{
    // ownerID names the side of the target, not of the attacker. The result is -1 when none of
    // that side's living actors is targeted.
    const Ref<ActorController> target
        = LivingActorsOf(ownerID).Find([](const auto& actor) { return actor->Targeted(); });
    return target ? target->UniqueGameID.GetValue() : -1;
}

bool BattleManager::CanActorActivateAbility(
    const Ref<ActorController>& actor, const Ref<AbilityController>& ability) const
{
    // The null tests come first because the later ones use both pointers. The actor must also hold
    // the current turn and be idle, so an ability cannot begin during another action.
    return actor && ability && ability->CanUse(actor) && actor->ActorClass()->CanUseAbility(ability)
        && actor == ActorController::CurrentTurn() && actor->ActorState() == ActorStates::IDLE;
}

void BattleManager::OnAbilitySelected(const std::string& id)
{
    // The abilities belong to the player's actor at position 0; before the factory exists, or
    // without that actor, the selection is ignored and no UI event is posted.
    const Ref<ActorController> lead = _factory ? _factory->GetActorByOwnerAndPosition(PLAYER_TAG, 0) : nullptr;
    if (!lead)
        return;
    lead->ActivateAbility(lead->GetAbilityConfig(id), lead->GetAbility(id));
    Post(BattleManagerEventCategories::UI);
}
