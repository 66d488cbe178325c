/*
 * Charges thorns with completed cards and swaps the basic attack for the blast at the limit.
 */
#include "battle/actors/classes/jack_class.h"

#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"

void JackClass::ResetMeter()
{
    EmptyMeter();
    UpdateThorns();
}

void JackClass::AbilityCompleted(const Ref<AbilityController>& ability)
{
    const Ptr<AbilityData> card = RowOf(ability);
    if (!card)
        return;

    // Comes first, since UpdateThorns reads the new meter. From 4 of 5, a card adding 1 brings out
    // the blast at once.
    SpendOrCharge(*card);
    if (!_showingAwakenAbility)
        UpdateThorns();
    else if (card->ID == EMPOWERED_ABILITY)
        EquipInnateAbility();
    if (IsMeterFull())
        ShowMaxCallout(SPECIAL_ICON, MAX_LOC);
}

void JackClass::UpdateThorns()
{
    RefreshBonus(THORNS_ABILITY_ID);
    if (IsMeterFull())
        EquipEmpoweredAbility();
}

void JackClass::EquipEmpoweredAbility()
{
    _showingAwakenAbility = true;
    SwapCard(MANDATORY_ABILITY, EMPOWERED_ABILITY);
}

void JackClass::EquipInnateAbility()
{
    _showingAwakenAbility = false;
    // Clears what is left, whatever the blast's own cost took.
    EmptyMeter();
    SwapCard(EMPOWERED_ABILITY, MANDATORY_ABILITY);
}
