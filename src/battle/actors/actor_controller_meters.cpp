/*
 * Changes an actor's mana and special meters. The fill, use and set methods each turn their amount
 * into a signed change, hand it to the output manager through ApplyGenericOutput and post an event
 * afterwards. No method here writes a meter itself, so without that manager the change is dropped.
 */
#include "battle/actors/actor_controller.h"
#include "battle/actors/classes/character_class_base.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "battle/rules/outputs/output_manager.h"

using GameplayCommon::HazardTypes;

namespace {

int AfterHazards(int amount, const Ref<ActorController>& actor, HazardTypes kind)
{
    const Ref<HazardManager> hazards = HazardManager::Instance();
    return hazards ? hazards->ProcessHazards(amount, actor, kind) : amount;
}

}  // namespace

void ActorController::ApplyGenericOutput(const std::string& attribute, int amount)
{
    if (const Ref<OutputManager> ledger = OutputManager::Instance())
        ledger->ActivateGenericAction(UniqueGameID, attribute, GenericActionCount, amount, this, this);
}

void ActorController::FillMana(int amount)
{
    // Hazards act first and the clamp comes after them, so a hazard can cancel a gain but cannot
    // turn it into a loss or push it past MAX_MANA.
    const int gain = base::Clamp(AfterHazards(amount, this, HazardTypes::FILL_MANA), 0, MAX_MANA);
    ApplyGenericOutput("mana", gain);
    PostEvent(New<ActorEventArgs>(ActorEvents::MANA_FILLED, gain));
}

void ActorController::UseMana(int amount)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    // Counted before the mana is taken, while CurrentMana still shows what was there. A use of 5
    // with only 3 mana adds 3 to the statistics.
    if (battle && IsPC() && amount > 0)
        battle->battleStats.total_mana_used += std::min(amount, CurrentMana());
    // A negative amount is clamped to 0, so using mana can never add any.
    ApplyGenericOutput("mana", -base::Clamp(amount, 0, MAX_MANA));
    PostEvent(ActorEvents::MANA_USED);
}

void ActorController::SetMana(int amount)
{
    // The output works with changes, not totals: going from 7 mana to 4 sends -3, and the event
    // carries that same -3.
    const int change = amount - CurrentMana();
    ApplyGenericOutput("mana", change);
    PostEvent(New<ActorEventArgs>(ActorEvents::MANA_FILLED, change));
}

void ActorController::FillSpecial(int amount)
{
    const int gain = AfterHazards(amount, this, HazardTypes::FILL_SPECIAL);
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle)
        return;

    const int maximum = _actorClass->GetMaxSpecial();
    // Only what fits is counted, so a gain of 20 at 90 of 100 adds 10. This has to happen before
    // the output changes the meter.
    if (IsPC() && gain > 0)
        battle->battleStats.total_special_gained += base::Clamp(_currentSpecial + gain, 0, maximum) - _currentSpecial;
    ApplyGenericOutput("special", base::Clamp(gain, 0, maximum));
    PostEvent(ActorEvents::SPECIAL_FILLED);
    // Reads the meter after the output, so it depends on the change having been applied by then.
    if (_currentSpecial >= maximum)
        PostEvent(ActorEvents::SPECIAL_MAX);
}

void ActorController::UseSpecial(int amount)
{
    ApplyGenericOutput("special", -base::Clamp(amount, 0, _actorClass->GetMaxSpecial()));
    PostEvent(ActorEvents::SPECIAL_USED);
}

void ActorController::SetSpecial(int amount)
{
    ApplyGenericOutput("special", amount - _currentSpecial);
    PostEvent(ActorEvents::SPECIAL_FILLED);
}
