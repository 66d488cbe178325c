/*
 * Drives a cycle of three cards through one slot. Enemy abilities fill the meter, and at the limit
 * the basic attack gives way to the awakening card. Completing that card starts a countdown and
 * brings in the stronger attack; when the countdown ends, the basic attack returns and the meter
 * is emptied.
 */
#include "battle/actors/classes/dizuzir_class.h"

#include "base/log.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "client/data/tables/battle/property_data.h"

bool DizuzirClass::AbilityHasSpecial(const Ref<AbilityController>& ability) const
{
    return IdOf(ability) == EMPOWERED_ABILITY || IdOf(ability) == AWAKENED_ATTACK;
}

void DizuzirClass::ResetMeter()
{
    ReadEmpoweredDuration();
    EmptyMeter();
}

// She stays awake for as long as the card's buff lasts.
void DizuzirClass::ReadEmpoweredDuration()
{
    // Looked up by id and not through the actor, which has no abilities yet when ResetMeter runs.
    const Ref<AbilityController> awaken = AbilityController::GetAbilityController(EMPOWERED_ABILITY);
    if (!awaken) {
        base::LogError("Dizuzir Gameplay Init: Could not find Awaken ability!!");
        return;
    }
    const auto buff = awaken->GetAllPropertyData().Find(
        [](const auto& row) { return row->PropertyType == GameplayCommon::PropertyTypes::BUFF; });
    if (buff)
        _empoweredDuration = buff->Duration;
}

void DizuzirClass::OtherActorAbilityStarted(
    const Ref<ActorController>& actor, const Ref<AbilityController>& /*ability*/)
{
    // The hook also hears of her own side and of herself; the owner test leaves only enemies to
    // fill the meter.
    if (actor->OwnerID == Target()->OwnerID)
        return;
    if (_empowered) {
        _showingAwakenAbility = false;
        return;
    }

    Target()->FillSpecial(FILL_PER_ENEMY_ACTION);
    // Without the flag, each enemy ability after the meter is full would swap the cards again.
    if (IsMeterFull() && !_showingAwakenAbility) {
        _showingAwakenAbility = true;
        SwapCard(MANDATORY_ABILITY, EMPOWERED_ABILITY);
    }
}

void DizuzirClass::TurnReady()
{
    if (!IsMeterFull() || CalloutShown)
        return;
    ShowMaxCallout(SPECIAL_ICON, MAX_LOC);
    CalloutShown = true;
}

void DizuzirClass::AbilityCompleted(const Ref<AbilityController>& ability)
{
    if (IsMeterFull() && !_empowered && IdOf(ability) == EMPOWERED_ABILITY)
        ActivateEmpower();
}

void DizuzirClass::TurnComplete()
{
    // The turn in which she awoke does not count.
    if (!_empowered || std::exchange(_recentlyActivated, false))
        return;
    // With a duration of 3, the turn she awakens in only clears _recentlyActivated; the next three
    // bring the level to 2, 1 and 0, and the last ends the state.
    if (--_empowermentLevel > 0)
        return;
    DeactivateEmpower();
    EmptyMeter();
}

void DizuzirClass::ActivateEmpower()
{
    _showingAwakenAbility = false;
    _empowermentLevel = _empoweredDuration;
    _empowered = true;
    _recentlyActivated = true;
    SwapCard(EMPOWERED_ABILITY, AWAKENED_ATTACK);
}

void DizuzirClass::DeactivateEmpower()
{
    _showingAwakenAbility = false;
    _empowermentLevel = 0;
    _empowered = false;
    _recentlyActivated = false;
    SwapCard(AWAKENED_ATTACK, MANDATORY_ABILITY);
    CalloutShown = false;
}
