/*
 * Counts draws and uses for each card of the player's lead within one wave. Reset sets up the
 * entries, and the two log methods raise only counters that it has made.
 */
#include "battle/flow/battle_stats.h"

#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "client/data/model/heroes/ability.h"
#include "ui/battle/battle_hud_controller.h"

void BattleWaveStats::Reset()
{
    abilityInfo.Clear();
    const Ref<BattleManager> battle = BattleManager::Instance();
    const Ref<ActorController> lead = battle ? battle->GetPlayerActor(false) : nullptr;
    if (!lead)
        return;

    for (const Ref<AbilityController>& ability : lead->AbilityControllers) {
        const Card card = ability->AbilityBase();
        // The entry must exist before the draw is logged, or Find would miss it. A card selectable
        // now starts with one draw and no use.
        abilityInfo.Set(card, {});
        if (battle->BattleHud() && battle->BattleHud()->IsAbilitySelectable(card->Id))
            LogAbilityDrawn(card);
    }
}

void BattleWaveStats::LogAbilityDrawn(const Card& ability)
{
    if (AbilityCounter* counter = abilityInfo.Find(ability))
        ++counter->abilityDraw;
}

void BattleWaveStats::LogAbilityUsed(const Card& ability)
{
    if (AbilityCounter* counter = abilityInfo.Find(ability))
        ++counter->abilityUsed;
}
