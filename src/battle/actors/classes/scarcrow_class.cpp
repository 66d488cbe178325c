/*
 * Charges or spends the meter with each completed card, then applies the focus card again.
 */
#include "battle/actors/classes/scarcrow_class.h"

#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"

void ScarcrowClass::ResetMeter()
{
    EmptyMeter();
    RefreshBonus(FOCUS_ABILITY_ID);
}

void ScarcrowClass::TurnReady()
{
    RefreshBonus(FOCUS_ABILITY_ID);
}

void ScarcrowClass::AbilityCompleted(const Ref<AbilityController>& ability)
{
    const Ptr<AbilityData> card = RowOf(ability);
    if (!card)
        return;

    SpendOrCharge(*card);
    // Has to follow SpendOrCharge, or the bonus would reflect the charge before this card.
    RefreshBonus(FOCUS_ABILITY_ID);
    if (IsMeterFull())
        ShowMaxCallout(SPECIAL_ICON, MAX_LOC);
}
