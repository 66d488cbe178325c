/*
 * Lets the computer choose and play an actor's abilities. RunAIAbilitySelection asks the AI
 * manager for an ability, ChooseTarget asks it for a target, and the pair is then played either
 * through the HUD, for a player character, or directly after a delay. InitAI decides who starts
 * under AI control, and SetAI changes that during the battle. The _aiActive flag holds the choice,
 * and the emote AI follows only the kind of match, not that flag.
 */
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/ai/ai_ability_interest.h"
#include "battle/flow/ai/ai_actor_interest.h"
#include "battle/flow/ai/ai_get_ability_task.h"
#include "battle/flow/ai/ai_get_target_task.h"
#include "battle/flow/ai/ai_manager.h"
#include "battle/flow/ai/emote_ai_controller.h"
#include "battle/flow/battle_manager.h"
#include "client/client_manager.h"
#include "client/services/pvp_service.h"
#include "core/random_utility.h"
#include "ui/battle/battle_hud_controller.h"

namespace {

constexpr int IdealWeight = 100;
constexpr float ShortestThinkingTime = 1;
constexpr float LongestThinkingTime = 3;

/// The interest that the task likes best, or none.
template<class Task, class Answer>
Ptr<Answer> AskAI(const Ptr<QEL::Stavik::DynamicAI::AIInterestBase>& question)
{
    // A missing manager or a task without a result gives null, so callers need to test only the
    // answer.
    const Ref<AIManager> ai = AIManager::Instance();
    const auto result = ai ? ai->StartTask<Task>(question) : nullptr;
    return result ? result->template GetClosestInterest<Answer>(IdealWeight) : nullptr;
}

bool IsAsyncMatch()
{
    const Ref<ClientManager> client = ClientManager::Instance();
    return client && client->PVPService() && client->PVPService()->IsAsync();
}

void SelectTarget(const Ref<ActorController>& target)
{
    if (const Ref<BattleManager> battle = BattleManager::Instance())
        battle->SelectNewTarget(target, false);
}

}  // namespace

Ref<UI::BattleHudController> ActorController::Hud()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    return battle ? battle->BattleHud() : nullptr;
}

void ActorController::InitAI()
{
    const FightType fightType = BattleManager::Instance()->GetFightType();
    const bool hasLiveLeads = fightType == FightType::TYPE_PVP;
    // A companion always plays by AI. In a TYPE_PVP battle neither lead does, while in other
    // battles the opponent's side does, and the player's side joins it only when PlayerAIActive is
    // set.
    _aiActive = IsCompanion() || (!hasLiveLeads && (OwnerID == Owners::Opponent || BattleManager::PlayerAIActive));

    if (!IsEnemyPC() || fightType == FightType::TYPE_PVP_TRAINING)
        return;
    _emoteAI = GetOrAddComponent<EmoteAIController>();
    _emoteAI->Init();
    RefreshEmoteAI();
}

void ActorController::RefreshEmoteAI()
{
    if (_emoteAI)
        _emoteAI->SetEnabled(IsAsyncMatch());
}

void ActorController::SetAI(bool active)
{
    // An AI that already plays has its card on the way.
    const bool takesOver = active && !std::exchange(_aiActive, active);
    // Needed for switching off, because the exchange above is skipped when active is false.
    _aiActive = active;
    // The selection stands last in the chain so that it runs only when every other condition
    // holds. If it finds nothing to play, the actor moves on to the WAIT phase instead of holding
    // up the player phase.
    if (takesOver && _actionPhase == ActionPhases::PLAYER_ACTIONS && _actorState != ActorStates::USING_ABILITY
        && !RunAIAbilitySelection(0))
        ChangePhase(ActionPhases::WAIT);
    RefreshEmoteAI();
    if (IsPC() && Hud())
        Hud()->UpdateAutoFightText();
}

// A lead that stands in for a human hesitates like one.
float ActorController::DrawThinkingTime() const
{
    // Returning before the draw means that these actors take nothing from the deterministic random
    // sequence.
    if (IsCompanion() || !BattleManager::Instance()->IsPVP())
        return 0;
    return RandomUtility::RandRange_Deterministic(ShortestThinkingTime, LongestThinkingTime);
}

bool ActorController::RunAIAbilitySelection(float activateDelay)
{
    // A forced ability bypasses the AI, the target choice, the HUD and the delay.
    if (!DebugForceAbility.empty()) {
        ActivateAbility(GetAbilityConfig(DebugForceAbility), GetAbility(DebugForceAbility));
        return true;
    }

    const auto choice = AskAI<AIGetAbilityTask, AIAbilityInterest>(New<AIActorInterest>(this));
    if (!choice || !choice->Ability)
        return false;

    const Ref<ActorController> target = ChooseTarget(choice->Ability);
    if (IsPC())
        PlayThroughHud(choice->Ability, target);
    else
        PlayAfter(activateDelay, choice->Ability, target);
    return true;
}

Ref<ActorController> ActorController::ChooseTarget(const Ref<AbilityController>& ability)
{
    // Only a companion's attack may be redirected. Its other abilities, and an attack with no
    // override, get their target from the AI as usual.
    if (IsCompanion() && RowOf(ability)->AbilityType == GameplayCommon::AbilityTypes::ATTACK) {
        if (const Ref<ActorController> opposite = GetCompanionTargetOverride())
            return opposite;
    }
    const auto choice = AskAI<AIGetTargetTask, AIActorInterest>(New<AIAbilityInterest>(ability));
    return choice ? choice->Actor : nullptr;
}

void ActorController::PlayThroughHud(const Ref<AbilityController>& ability, const Ref<ActorController>& target)
{
    // The wait also ends when there is no HUD, so the callback has to test for it again. Ability
    // and target are captured by value because the callback can run after this method has
    // returned.
    StartRoutine(HUDAbilityReadyRoutine(ability, [ability, target] {
        SelectTarget(target);
        if (Hud())
            Hud()->SelectCard(ability, true);
    }));
}

void ActorController::PlayAfter(float delay, const Ref<AbilityController>& ability, const Ref<ActorController>& target)
{
    const auto play = [this, ability, target] {
        // The battle may have ended while the AI thought, by a forfeit.
        if (const Ref<BattleManager> battle = BattleManager::Instance(); battle && battle->IsOver())
            return;
        SelectTarget(target);
        ActivateAbility(GetAbilityConfig(ability), ability);
    };
    // Without a delay the ability is played before this method returns, not on a later frame.
    if (delay <= 0)
        return play();

    // Shows the player early who is about to be hit. With a delay of 2 the target is marked after
    // 1 second, and the ability follows at 2 seconds.
    if (target && target->OwnerID == Owners::Player)
        CallAfter(delay * 0.5f, [target] { SelectTarget(target); });
    CallAfter(delay, play);
}
