/*
 * Takes one use of an ability from the checks before it to the callback after it. Activate pays
 * the cost, gathers targets, readies the outputs and waits; OnTargetsSettled then either starts
 * the move or finishes at once. Both routes end in OnAbilityFinished, which AbilityActive lets
 * through once per use. Cooldown is no running counter but is worked out from _lastTurnUsed and
 * the actor's turn count.
 */
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/outputs/output_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/camera/super_cam_utility.h"
#include "ui/battle/battle_hud_controller.h"

bool AbilityController::CanUse(const Ref<ActorController>& actor) const
{
    if (!actor)
        return false;
    if (RequiresDeadAllies && BattleManager::Instance()->Factory()->GetInactiveActorsByOwner(Actor->OwnerID).IsEmpty())
        return false;
    const bool inHand
        = actor->EquippedAbilities().Any([this](const Ref<AbilityController>& card) { return card == this; });
    // A MaxActivationCount of -1 means no limit; with 2, the ability is usable while
    // _activationCount is 0 or 1.
    const bool hasUsesLeft = MaxActivationCount == -1 || _activationCount < MaxActivationCount;
    return inHand && !IsOnCooldown(actor) && actor->CurrentMana() >= Row()->ManaCost && hasUsesLeft;
}

bool AbilityController::IsAvailableToSelect(const Ref<ActorController>& actor) const
{
    if (!actor)
        return false;
    return !actor->IsPC() || BattleManager::Instance()->BattleHud()->IsAbilitySelectable(_abilityBase->Id);
}

int AbilityController::GetRemainingCooldown(const Ref<ActorController>& source) const
{
    if (!source)
        return 0;
    const int cooldown = Row()->Cooldown;
    // With a cooldown of 3 last used on turn 5, turn 6 gives 3 + 5 - 6 = 2 and turn 8 gives 0; the
    // clamp keeps later turns from going negative.
    return base::Clamp(cooldown + _lastTurnUsed - source->TurnCount(), 0, cooldown);
}

void AbilityController::ClearCooldown()
{
    // Turns the sum in GetRemainingCooldown into minus the turn count, which clamps to 0.
    _lastTurnUsed = -Row()->Cooldown;
}

void AbilityController::Activate(Ptr<Config> config)
{
    AbilityActive = true;
    _onComplete = config->OnComplete;
    Pay(*config);

    AbilityConfig = config;
    _lastImmediateTargets.Clear();
    _hitDict.Clear();
    GatherTargets(*config);
    // Action IDs contain this count, so it has to rise before the actions are readied, or they
    // would carry the IDs of the previous use.
    ++_activationCount;
    OutputManager::ReadyAction(this, this, _targets);

    const Ref<BattleManager> battle = BattleManager::Instance();
    UpdateCameraTargets(_targets, Actor->OwnerID == Owners::Opponent && battle && battle->IsPVP());
    Post(AbilityEvents::ACTIVATE);
    if (HideHUD && battle)
        ShowHud(false);

    StartRoutine(DelayRoutine(ActivationDelay, [this] { WaitForTargetOriginReturn([this] { OnTargetsSettled(); }); }));
}

void AbilityController::Pay(const Config& config)
{
    if (config.ConsumeCooldown)
        _lastTurnUsed = config.Source->TurnCount();
    if (config.ConsumeMana)
        config.Source->UseMana(Row()->ManaCost);
}

void AbilityController::GatherTargets(const Config& config)
{
    _targets.Clear();
    // Every round adds to the same list, so an actor can appear several times: a
    // PrimaryTargetCount of 3 with an override gives three entries but a _uniqueTargetCount of 1.
    for (int group = 0; group < PrimaryTargetCount; ++group) {
        if (config.TargetOverride)
            _targets.Add(config.TargetOverride);
        else
            _targets.AddRange(Actor->GetTargetsFromType(AbilityFactionType, AbilityTargetType, SelfCastOnly));
    }

    List<int> distinctIds;
    for (const Ref<ActorController>& target : _targets) {
        if (target)
            distinctIds.AddUnique(target->UniqueGameID);
    }
    _uniqueTargetCount = distinctIds.Count();
}

void AbilityController::UpdateCameraTargets(const Actors& targets, bool invert)
{
    if (!UpdateCameraTargetsWithOurs)
        return;

    const auto frame = [invert](const Ref<ActorController>& actor) {
        const Ref<SuperCamTarget> target = actor ? actor->CamTarget() : nullptr;
        if (target)
            SuperCamManager::AddTarget(
                target, invert ? SuperCamUtility::InversePlayerType(target->TargetType) : target->TargetType);
    };
    SuperCamManager::ClearTargets();
    frame(Actor);
    std::ranges::for_each(targets, frame);
}

void AbilityController::OnTargetsSettled()
{
    if (ActivateMoveAndAnim)
        StartRoutine(WaitForMovingComplete([this] { ChangeState(AbilityStates::READYING); }));
    else
        OnAbilityFinished(true);
}

void AbilityController::OnAbilityFinished(bool success)
{
    // Deactivate or an earlier finish may have cleared the flag already; without this check
    // _onComplete could run twice for one use.
    if (!AbilityActive)
        return;
    // The empty pointer matches no action, so everything the move has not landed yet lands here,
    // before the callback runs.
    if (IsInLiveMatch() && ActivateMoveAndAnim && !GetMoveID().empty())
        LandActionsUpTo({});

    const Ref<BattleManager> battle = BattleManager::Instance();
    if (HideHUD && battle && !battle->WaveComplete)
        ShowHud(true);

    // Before the callback, which may start the next use of this very ability.
    AbilityActive = false;
    _onComplete(this, success);
    Post(AbilityEvents::DEACTIVATE);
}

void AbilityController::Deactivate()
{
    AbilityActive = false;
    Post(AbilityEvents::DEACTIVATE);
}

// Needs a BattleManager, which the callers test for first; the HUD controller itself may be null.
void AbilityController::ShowHud(bool shown)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (const Ref<UI::BattleHudController> hud = battle->BattleHud())
        hud->ToggleDisplay(shown);
    battle->ToggleAllHeathBars(shown);
}
