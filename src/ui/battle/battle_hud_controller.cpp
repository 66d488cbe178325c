#include "ui/battle/battle_hud_controller.h"

#include "base/not_built.h"
#include "base/type.h"
#include "battle/actors/ability_row.h"
#include "battle/flow/i_battle_hud_input_listener.h"

namespace UI {

void BattleHudController::Describe(base::Type<BattleHudController>& type)
{
    type.Base<Component>().Field("RibbonBar", &BattleHudController::RibbonBar);
}

bool BattleHudController::IsAbilityReady(const Ref<AbilityController>& ability) const
{
    NOT_BUILT();
    return true;
}

bool BattleHudController::AreAbilitiesReadyToClick() const
{
    NOT_BUILT();
    return true;
}

bool BattleHudController::IsAbilitySelectable(std::string_view abilityID) const
{
    NOT_BUILT();
    return true;
}

void BattleHudController::SelectCard(const Ref<AbilityController>& ability, bool autoSelected)
{
    NOT_BUILT();
    OnAbilitySelected(IdOf(ability));
}

void BattleHudController::SwapAbilityCard(
    const Ref<AbilityController>& prevAbility, const Ref<AbilityController>& newAbility)
{
    NOT_BUILT();
}

void BattleHudController::UpdateAutoFightText()
{
    NOT_BUILT();
}

void BattleHudController::ToggleDisplay(bool shown)
{
    NOT_BUILT();
}

bool BattleHudController::IsVisible() const
{
    NOT_BUILT();
    return {};
}

void BattleHudController::Init(
    const Ref<ActorController>& player, const Ref<ActorController>& enemy, const Ptr<PVPInfo>& pvpInfo)
{
    NOT_BUILT();
}

void BattleHudController::SetUpRibbonBar()
{
    NOT_BUILT();
}

void BattleHudController::CleanUp()
{
    Destroy(Object());
}

void BattleHudController::RegisterHandlers(const Ref<IBattleHUDInputListener>& l)
{
    OnAbilitySelected.Add(l, &IBattleHUDInputListener::OnAbilitySelected);
}

void BattleHudController::UnregisterHandlers(const Ref<IBattleHUDInputListener>& l)
{
    OnAbilitySelected.Remove(l, &IBattleHUDInputListener::OnAbilitySelected);
}

void BattleHudController::MarkDirty()
{
    NOT_BUILT();
}

void BattleHudController::UpdateSpecialPips()
{
    NOT_BUILT();
}

void BattleHudController::UpdateManaPips()
{
    NOT_BUILT();
}

void BattleHudController::UpdateFastForwardText()
{
    NOT_BUILT();
}

void BattleHudController::UpdateHazardDisplay()
{
    NOT_BUILT();
}

void BattleHudController::ToggleCooldowns()
{
    NOT_BUILT();
}

void BattleHudController::UpatePowerToTarget(const Ref<ActorController>& actor)
{
    NOT_BUILT();
}

void BattleHudController::ShowInfoPopup(const Ref<ActorController>& actor)
{
    NOT_BUILT();
}

void BattleHudController::OnPlayerDamaged()
{
    NOT_BUILT();
}

void BattleHudController::OnEnemyPlayerDamaged()
{
    NOT_BUILT();
}

void BattleHudController::OnPlayerKilled()
{
    NOT_BUILT();
}

void BattleHudController::OnPlayerAbilityStarted(const Ref<AbilityController>& ability)
{
    NOT_BUILT();
}

void BattleHudController::OnEnemyAbilityStarted(const Ref<AbilityController>& ability)
{
    NOT_BUILT();
}

void BattleHudController::OnPlayerAbilityQueued(const Ref<AbilityController>& ability)
{
    NOT_BUILT();
}

void BattleHudController::OnPlayerAbilityDequeued(const Ref<AbilityController>& ability)
{
    NOT_BUILT();
}

void BattleHudController::OnPlayerAbilityCompleted(const Ref<AbilityController>& ability)
{
    NOT_BUILT();
}

void BattleHudController::OnActorTurnReady(const Ref<ActorController>& actor)
{
    NOT_BUILT();
}

void BattleHudController::OnActorOutputInfo(const Ref<ActorController>& actor, const Ptr<OutputData>& output)
{
    NOT_BUILT();
}

void BattleHudController::OnActorCalloutInfo(const Ref<ActorController>& actor, const Ptr<CalloutInfo>& callout)
{
    NOT_BUILT();
}

void BattleHudController::OnActorCalloutInfo(const Ref<ActorController>& actor, const std::string& text)
{
    NOT_BUILT();
}

void BattleHudController::OnSelectAbility(Ref<AbilityController>, const Ref<AbilityButtonBattleController>&)
{
    NOT_BUILT();
}

void BattleHudController::OnAbilityButtonHeld(bool, const Ref<AbilityButtonBattleController>&)
{
    NOT_BUILT();
}

}  // namespace UI
