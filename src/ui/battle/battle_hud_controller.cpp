#include "ui/battle/battle_hud_controller.h"

#include "base/not_built.h"

namespace UI {

bool BattleHudController::IsAbilityReady(const Ref<AbilityController>& ability) const
{
    NOT_BUILT();
    return false;
}

bool BattleHudController::AreAbilitiesReadyToClick() const
{
    NOT_BUILT();
    return false;
}

bool BattleHudController::IsAbilitySelectable(std::string_view abilityID) const
{
    NOT_BUILT();
    return true;
}

void BattleHudController::SelectCard(const Ref<AbilityController>& ability, bool autoSelected)
{
    NOT_BUILT();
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

}  // namespace UI
