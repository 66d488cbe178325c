/*
 * Publishes the fields of a fight marker by name, on top of Component's own.
 */
#include "battle/flow/combat_node.h"

#include "base/type.h"

void CombatNode::Describe(base::Type<CombatNode>& type)
{
    type.Base<Component>()
        .Field("Level", &CombatNode::Level)
        .Field("Difficulty", &CombatNode::Difficulty)
        .Field("PrizeID", &CombatNode::PrizeID);
}
