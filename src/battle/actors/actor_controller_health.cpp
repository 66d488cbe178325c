/*
 * Takes an actor through damage, healing, stun, death and revival. Damage uses up the shield
 * before health and calls Kill when no health is left. Kill only marks the actor as dying;
 * DieIfDue sets _dead once the current ability has finished hitting it, then starts the outro that
 * ends in RemoveBody. Both flags stay set until Revive has raised the actor again. The small
 * methods at the end just post events for listeners.
 */
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/actors/actor_specifications.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_data.h"
#include "engine/animation/animator.h"
#include "fx/actor/actor_animation_control.h"

namespace {

Ptr<ActorEventArgs> OutputEvent(ActorEvents event, const Ptr<OutputData>& output, int amount = 0)
{
    const auto args = New<ActorEventArgs>(event, amount);
    args->OutputInfo = output;
    return args;
}

Vec3 Below(Vec3 position, float depth)
{
    return position - engine::Axis::Up * depth;
}

}  // namespace

void ActorController::Damage(const Ptr<OutputData>& output)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (_dead || !battle || battle->WaveComplete)
        return;
    const int value = output->OutputValue;
    // The sign of the value tells the two apart: a positive output heals, and a negative one is
    // damage.
    if (value > 0)
        return Heal(output);

    // With a value of -30, a shield of 10 and 50 health, 20 gets through, which leaves no shield
    // and 30 health. With a shield of 40 nothing gets through, so the shield drops to 10 and the
    // hit counts as blocked.
    const int damage = -value;
    const int healthBefore = Health;
    const int throughShield = std::max(damage - Shield, 0);
    Shield = std::max(Shield - damage, 0);
    Health = std::max(healthBefore - throughShield, 0);

    // Block receives the signed value, whereas DAMAGED carries the health that was really lost: a
    // hit for 20 on an actor with 15 health reports 15.
    if (throughShield == 0)
        Block(value);
    else
        PostEvent(OutputEvent(ActorEvents::DAMAGED, output, base::Clamp(healthBefore - Health, 0, MaxHealth)));

    if (Shield <= 0)
        ExpireShield();
    if (Health <= 0)
        Kill();
    if (!_dead && output->Controller)
        PlayHitReaction(output->Controller->AttackForceType);
}

void ActorController::Heal(const Ptr<OutputData>& output)
{
    const int value = output->OutputValue;
    if (value == 0 || _dead)
        return;
    // Health stops at the maximum, but the event carries the full value. Healing 20 at 90 of 100
    // health ends at 100 and still reports 20.
    Health = base::Clamp(Health + value, 0, MaxHealth);
    PostEvent(New<ActorEventArgs>(ActorEvents::HEALED, value));
}

void ActorController::Block(int amount)
{
    if (_dead)
        return;
    // The block animation gives way to a running ability, but the event is posted either way.
    if (!IsAnimatingAbility())
        PlayAnimState(HIT_BLOCK_ID);
    PostEvent(New<ActorEventArgs>(ActorEvents::BLOCKED, amount));
}

void ActorController::Miss(bool /*showCallout*/)
{
    if (_dead)
        return;
    PlayAnimState(HIT_BLOCK_ID);
    PostEvent(ActorEvents::ATTACK_MISSED);
}

void ActorController::ExpireShield()
{
    Shield = 0;
    MaxShield = 0;
    PostEvent(ActorEvents::SHIELD_REMOVED);
}

bool ActorController::Stunned() const
{
    // Reads the active properties and not StunCount, which Stun and RemoveStunCount keep
    // separately.
    return _propertiesControl && _propertiesControl->CountByFamily("stun") > 0;
}

bool ActorController::Frozen() const
{
    return _propertiesControl && _propertiesControl->GetAllProperties().Any([](const Ptr<ActiveProperty>& instance) {
        return instance->Property && instance->Property->FreezeCharacterAnim;
    });
}

void ActorController::Stun(int count, const Ref<ActorController>& source)
{
    _lastStunnedBy = source;
    // The clamp keeps repeated stuns from piling up beyond MAX_STUN_COUNT.
    StunCount = base::Clamp(StunCount + count, 0, MAX_STUN_COUNT);
}

void ActorController::RemoveStunCount()
{
    StunCount = base::Clamp(StunCount - 1, 0, MAX_STUN_COUNT);
}

void ActorController::Knockback()
{
    PostEvent(ActorEvents::KNOCKED_BACK);
}

void ActorController::Kill()
{
    // Further hits on an actor without health end here, so only one death routine is started.
    if (_dying || _dead)
        return;
    _dying = true;
    _propertiesControl->RemoveAllProperties();
    StartRoutine(DeathRoutine());
}

Routine ActorController::DeathRoutine()
{
    if (!BattleManager::Instance())
        co_return;
    // An ability with several hits may still be striking this actor, and dying in between would
    // cut the later hits off.
    co_await While([this] { return IsStillBeingHit(); });
    DieIfDue();
}

void ActorController::DieIfDue()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    // All conditions are checked again here, so a call that comes too early or twice does nothing.
    // A player character also does not die once the PvP opponent has quit.
    if (!_dying || _dead || IsStillBeingHit() || (IsPC() && battle && battle->PVPOpponentHasQuit()))
        return;

    // An actor that was slowed or frozen would otherwise play its death at that speed.
    if (ActorAnimControl)
        ActorAnimControl->SetAnimatorSpeed(1);
    // This stops the death routine too.
    StopAllRoutines();
    // Set before the early return, because a game that is being loaded needs the actor dead but
    // not the events, the animation or the outro.
    _dead = true;
    if (BattleManager::LoadingPrevGameData)
        return;

    FinishTurn();
    ChangeState(ActorStates::DYING);
    PostEvent(ActorEvents::KILLED);
    PlayAnimState(DEATH_ID);
    // Kill has already emptied the list, but new properties may have arrived while the actor was
    // waiting to die.
    _propertiesControl->RemoveAllProperties();
    if (IsPC())
        SetAI(false);
    else if (_actorSpec->UseDeathFadeOut)
        PlayEC(EC_DEATH);

    _playingDeathOutro = true;
    Delay(_actorSpec->DeathFadeOutTime, [this] { RemoveBody(); });
}

bool ActorController::IsStillBeingHit()
{
    // Only an ability in use by the actor whose turn it is can still be hitting, and only if its
    // hit list contains this actor.
    if (!_currentTurn || _currentTurn->ActorState() != ActorStates::USING_ABILITY)
        return false;
    const Ref<AbilityController> ability = _currentTurn->CurrentAbilityUsed();
    return ability && ability->InHitDict(this);
}

void ActorController::RemoveBody()
{
    ChangeState(ActorStates::DEAD);
    PostEvent(ActorEvents::REMOVED);
    // Player characters, and actors without the fade-out, leave their body where it is and stay in
    // the battle. Only the others sink and are removed.
    if (IsPC() || !_actorSpec->UseDeathFadeOut) {
        _playingDeathOutro = false;
        return;
    }

    const Vec3 ground = Object()->Position();
    const Vec3 grave = Below(ground, _actorSpec->DeathFadeOutDist);
    // The handle is kept so that Revive can stop the movement. The flag is cleared before
    // RemoveActor, since the actor may be gone after that call.
    _sinking = StartRoutine(MoveRoutine(_actorSpec->DeathFadeOutMoveTime, ground, grave, SinkCurve, [this] {
        _playingDeathOutro = false;
        if (const Ref<BattleManager> battle = BattleManager::Instance())
            battle->Factory()->RemoveActor(this, false);
    }));
}

void ActorController::Revive(Callback onReady, bool refillHealth)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle || !_dead)
        return;
    if (refillHealth)
        Health = MaxHealth;
    const Ref<SceneObject> start = battle->GetObjectStartPosition(OwnerID, PositionIndex);
    if (!start)
        return;

    // Left to finish, the sinking would take the revived actor out of the battle.
    _sinking.Stop();
    _playingDeathOutro = false;

    // Lowered before the revive animation starts, so that the death flag cannot hold the model in
    // its old state.
    if (const Ref<engine::Animator> animator = ModelAnimator())
        animator->SetBool(DEATH_ID, false);
    PlayAnimState(REVIVE_ID);
    PlayEC(EC_REVIVE);

    const Vec3 ground = start->Position();
    // Runs only when the rise is complete. Until then _dead stays set, so Damage, Heal and Kill
    // ignore the actor while it comes up.
    const auto standUp = [this, ground, onReady = std::move(onReady)] {
        Object()->SetPosition(ground);
        _dead = false;
        _dying = false;
        ChangeState(ActorStates::IDLE);
        PostEvent(ActorEvents::REVIVE);
        if (onReady)
            onReady();
    };
    // The way up starts at the same depth at which the sinking ends, with only the move time taken
    // from a different setting.
    const Vec3 grave = Below(ground, _actorSpec->DeathFadeOutDist);
    StartRoutine(MoveRoutine(_actorSpec->DeathFadeInMoveTime, grave, ground, SinkCurve, standUp));
}

void ActorController::AbilityHit()
{
    PostEvent(ActorEvents::ABILITY_HIT);
}

void ActorController::OnCritted()
{
    PostEvent(ActorEvents::CRITTED);
}

void ActorController::ActorInteraction(const Ref<ActorController>& instigator, int value)
{
    // Friendly means the same owner, so an actor that acts on itself counts as friendly too.
    const bool isFriendly = instigator->OwnerID == OwnerID;
    PostEvent(New<ActorEventArgs>(isFriendly ? ActorEvents::FRIENDLY_INPUT : ActorEvents::ENEMY_INPUT, value));
}

void ActorController::OutputInfo(const Ptr<OutputData>& output)
{
    PostEvent(OutputEvent(ActorEvents::OUTPUT_INFO, output));
}

void ActorController::ApplyProperty(const Ptr<OutputData>& output)
{
    PostEvent(OutputEvent(ActorEvents::PROPERTY_APPLIED, output));
}

void ActorController::OnPropertyAdded(const Ptr<QEL::Client::Gamedata::PropertyData>& /*row*/)
{
    PostEvent(ActorEvents::PROPERTY_ADDED);
}

void ActorController::OnPropertyRemoved(const Ptr<QEL::Client::Gamedata::PropertyData>& /*row*/)
{
    PostEvent(ActorEvents::PROPERTY_REMOVED);
}
