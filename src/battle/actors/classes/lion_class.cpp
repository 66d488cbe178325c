/*
 * Moves courage up and down and applies the bonus card again after each change, so that its
 * effects match the new value.
 */
#include "battle/actors/classes/lion_class.h"

#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"

void LionClass::ResetMeter()
{
    Target()->SetSpecial(STARTING_COURAGE);
    RefreshBonus(COURAGE_ABILITY_ID);
}

void LionClass::TurnReady()
{
    RefreshBonus(COURAGE_ABILITY_ID);
    if (IsMeterFull())
        ShowMaxCallout(SPECIAL_ICON, MAX_LOC);
}

void LionClass::AbilityCompleted(const Ref<AbilityController>& ability)
{
    if (const Ptr<AbilityData> card = RowOf(ability))
        GainCourage(card->SpecialAdd);
}

void LionClass::OnOtherActorKilled(const Ref<ActorController>& actor)
{
    // His own death reaches this hook too and must not count. A fallen ally counts like an enemy.
    if (actor != Target())
        GainCourage(COURAGE_KILL_GAIN);
}

void LionClass::GainCourage(int amount)
{
    Target()->FillSpecial(amount);
    RefreshBonus(COURAGE_ABILITY_ID);
}

void LionClass::LoseCourage()
{
    // At 3 courage, a hit in an enemy's turn leaves 2, while one in his own turn leaves 3.
    if (ActorController::CurrentTurn() == Target())
        return;
    Target()->UseSpecial(COURAGE_HIT_LOSS);
    RefreshBonus(COURAGE_ABILITY_ID);
}
