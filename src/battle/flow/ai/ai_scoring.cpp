#include "battle/flow/ai/ai_scoring.h"

#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/classes/character_class_base.h"

namespace AIScoring {

Relation RelationOf(const Ref<AbilityController>& ability, const Ref<ActorController>& actor)
{
    const Ref<ActorController> owner = ability->Actor;
    if (owner->OwnerID != actor->OwnerID)
        return Relation::ENEMY;
    return owner == actor ? Relation::SOURCE : Relation::FRIENDLY;
}

List<Ref<ActorController>> CandidateTargets(const Ref<AbilityController>& ability)
{
    return ability->Actor->GetActorsOfFaction(ability->AbilityFactionType, true);
}

bool IsPlayable(const Ref<AbilityController>& ability, const Ref<ActorController>& actor)
{
    // The player's lead plays through the tray, and would wait for ever for a card that its class keeps dark.
    if (actor->IsPC() && !actor->ActorClass()->CanUseAbility(ability))
        return false;
    return actor->EquippedAbilities().Contains(ability) && ability->CanUse(actor);
}

}  // namespace AIScoring
