/*
 * Turns damage taken into oil, and a full meter into mana when a turn begins.
 */
#include "battle/actors/classes/tinman_class.h"

#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"

bool TinmanClass::CanUseAbility(const Ref<AbilityController>& ability) const
{
    const Ptr<AbilityData> card = RowOf(ability);
    // A card without a cost passes even on an empty meter; one without a row is refused.
    return card && Target() && card->SpecialCost <= Target()->CurrentSpecial();
}

void TinmanClass::TurnReady()
{
    if (!IsMeterFull())
        return;
    EmptyMeter();
    Target()->FillMana(MANA_PER_FULL_OIL);
}

void TinmanClass::OnDamaged(const Ref<ActorController>& /*actor*/, const Ptr<ActorEventArgs>& /*args*/)
{
    Target()->FillSpecial(OIL_PER_HIT);
}
