/*
 * Turns moments of the battle into animations, one-shot effects, callouts and timed waits for an
 * actor. Animations go through PlayAnimState and effects through PlayEC, and both depend on
 * ActorAnimControl, which may be missing. At the start of a fight the actor is announced first,
 * and only then are the pauses for its opening abilities worked out. The HUD routines at the end
 * hold a callback back until the player's cards can be used.
 */
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_specifications.h"
#include "battle/actors/callout_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/logic/trigger.h"
#include "battle/rules/triggered/ecfx_controller.h"
#include "engine/animation/animator.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/core/fx.h"
#include "fx/core/fx_manager.h"
#include "ui/battle/battle_hud_controller.h"

using GameplayCommon::IntensityTypes;

namespace {

// The time that an ability which opens the fight gets to play.
constexpr float AnimatedOpeningPause = 0.5f;
constexpr float SilentOpeningPause = 0.25f;

}  // namespace

Ref<engine::Animator> ActorController::ModelAnimator() const
{
    return ActorAnimControl ? ActorAnimControl->ActorAnimator : nullptr;
}

bool ActorController::IsAnimatingAbility() const
{
    const Ref<engine::Animator> animator = ModelAnimator();
    return animator && animator->GetBool("any_ability_active");
}

// Returns only the first pause, while BattleReadyRoutine waits for all of them. With one animated
// and one silent opening ability this gives 0.5, and the routine waits 0.75 seconds in total.
float ActorController::BattleReady()
{
    AnnounceBattleReady();
    const List<float> pauses = OpeningAbilityPauses();
    return pauses.IsEmpty() ? 0 : pauses.front();
}

Routine ActorController::BattleReadyRoutine(Callback callback)
{
    AnnounceBattleReady();
    for (const float pause : OpeningAbilityPauses())
        co_await Seconds(pause);
    if (callback)
        callback();
    co_await NextFrame();
}

void ActorController::AnnounceBattleReady()
{
    if (_actorSpec->HasFightStartTaunt)
        PlayAnimState(TAUNT_ID);
    // Listeners to BATTLE_READY must find the actor idle with its queue already reset, so the
    // event is posted last.
    ResetAbilityQueue();
    ChangeState(ActorStates::IDLE);
    PostEvent(ActorEvents::BATTLE_READY);
}

List<float> ActorController::OpeningAbilityPauses() const
{
    List<float> pauses;
    for (const Ref<AbilityController>& ability : AbilityControllers) {
        // Each matching trigger adds its own pause, so an ability with two BATTLE_READY triggers
        // counts twice.
        for (const auto& trigger : ability->ActivationTriggers) {
            if (trigger && trigger->IsTriggeredByEventType(ActorEvents::BATTLE_READY))
                pauses.Add(ability->ActivateMoveAndAnim ? AnimatedOpeningPause : SilentOpeningPause);
        }
    }
    return pauses;
}

void ActorController::BattleIntro()
{
    if (_actorSpec->HasIntroECFX)
        PlayEC(EC_INTRO);
}

void ActorController::PlayAnimState(const std::string& state, const std::string& move, AnimStateCallback onComplete)
{
    // While an earlier state of the game is being loaded nothing is animated, but the callback
    // still runs, with a null actor and an empty state, so that the steps waiting for it go on. A
    // callback must therefore accept a null actor.
    if (BattleManager::LoadingPrevGameData) {
        if (onComplete)
            onComplete(nullptr, "");
        return;
    }
    if (!ModelAnimator())
        return;
    ActorAnimControl->Play(state, move,
        [actor = Ref<ActorController>(this), onComplete = std::move(onComplete)](const std::string& finished) {
            if (onComplete)
                onComplete(actor, finished);
        });
}

void ActorController::PlayHitReaction(IntensityTypes intensity)
{
    // A running ability animation is never cut short by a hit. Any intensity other than NONE and
    // HEAVY plays the light reaction.
    if (intensity != IntensityTypes::NONE && !IsAnimatingAbility())
        PlayAnimState(intensity == IntensityTypes::HEAVY ? HIT_HEAVY_ID : HIT_LIGHT_ID);
}

bool ActorController::CanPlayIdleTimeout() const
{
    // The idle variation may only follow the idle state itself, so it cannot interrupt a hit, a
    // taunt or an ability.
    return ActorAnimControl && ActorAnimControl->IsPlaying(IDLE_ID);
}

void ActorController::PlayIdleTimout()
{
    if (CanPlayIdleTimeout())
        PlayAnimState(IDLE_TIMOUT_ID);
}

void ActorController::PlayEC(const std::string& id)
{
    const Ref<FXManager> effects = FXManager::Instance();
    if (!effects || !ActorAnimControl)
        return;

    // The effect depends on the model's UniqueMoveID as well as on the id, which is why a missing
    // animation control ends the method above.
    const std::string effectID = effects->EffectIdFor(id, ActorAnimControl->UniqueMoveID);
    if (const Ref<FX> effect = effects->LoadFX(effectID, Object(), AssetStorage::TEMPORARY)) {
        // Set before Play so that the effect runs once, even if its asset is made to loop.
        effect->loop = false;
        effect->Play();
    }
}

void ActorController::AddActiveECController(const Ptr<ECFXController>& controller)
{
    _activeECs.AddUnique(controller);
}

void ActorController::RemoveActiveECController(const Ptr<ECFXController>& controller)
{
    _activeECs.Remove(controller);
}

void ActorController::CleanUpECActiveControllers()
{
    // Walks over a copy, because a controller that calls RemoveActiveECController while it is
    // deactivated would otherwise change the list under the loop.
    for (const Ptr<ECFXController>& controller : List<Ptr<ECFXController>>(_activeECs))
        controller->Deactivate(Actors{this});
    _activeECs.Clear();
}

void ActorController::CalloutInfo(const Ptr<UI::CalloutInfo>& callout)
{
    const auto args = New<ActorEventArgs>(ActorEvents::CALLOUT_INFO);
    args->CalloutInfo = callout;
    PostEvent(args);
}

void ActorController::CalloutInfo(std::string text)
{
    const auto callout = New<UI::CalloutInfo>();
    callout->CalloutText = std::move(text);
    CalloutInfo(callout);
}

Routine ActorController::HUDAbilityReadyRoutine(Ref<AbilityController> ability, Callback callback)
{
    // Anything that the HUD cannot answer for counts as ready: an actor that is not a player
    // character, a null ability or a missing HUD. Otherwise the callback would wait forever.
    const auto isReady = [this, ability] { return !IsPC() || !ability || !Hud() || Hud()->IsAbilityReady(ability); };
    return CallWhen(isReady, std::move(callback));
}

Routine ActorController::HUDAbilitiesReadyRoutine(Callback callback)
{
    return CallWhen([this] { return !IsPC() || !Hud() || Hud()->AreAbilitiesReadyToClick(); }, std::move(callback));
}
