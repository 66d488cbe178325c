/*
 * Scores one actor as the target of an ability by averaging curve results. CanEvaluate decides
 * whether the scheme covers the ability's type; Evaluate then walks the attribute sets, keeps
 * those whose relation and player type fit the target, and takes one sample from each. ValueOf
 * supplies the sample from the target's health, the ability's power, the turn order or the stun
 * chance. MeanScore clamps it to 0 to 100 before the curve reads it, so ValueOf may return more
 * than that.
 */
#include "battle/flow/ai/ai_target_scheme.h"

#include "base/type.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/ai/ai_ability_interest.h"
#include "battle/flow/ai/ai_actor_interest.h"
#include "battle/flow/ai/ai_scoring.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/card_figures.h"
#include "battle/rules/effects/property_controller.h"
#include "client/data/tables/battle/property_data.h"

using namespace AIScoring;

namespace {

constexpr int TurnsPerRound = 6;

/// By the position in the ring, not by the distance from the current turn, and in whole rounds.
float TurnImminence(const Ref<ActorController>& target)
{
    const int position = BattleManager::Instance()->TurnManagerInstance()->GetNextActorTurnIndex(target);
    // Integer division: position 4 gives 5 / 6 = 0, and position 5 gives 1 and so a result of 100.
    // Position 11 gives 200, which MeanScore clamps to 100.
    const int rounds = (position + 1) / TurnsPerRound;
    return Full * static_cast<float>(rounds);
}

int StunChance(const Ref<AbilityController>& ability)
{
    int sum = 0;
    int count = 0;
    for (const Ptr<PropertyController>& property : ability->PropertyControllers) {
        const Ptr<PropertyData> row = property->GetPropertyData();
        if (row && row->Family == "stun") {
            sum += row->Chance;
            ++count;
        }
    }
    // Chances of 30 and 50 give 40; an ability without a stun row gives 0.
    return base::Div(sum, count);
}

float ValueOf(
    AITargetScheme::AttributeIDs attribute, const Ref<AbilityController>& ability, const Ref<ActorController>& target)
{
    // A lambda, so that the power is worked out just for the attributes that use it.
    const auto power = [&] { return GameplayUtility::GetAbilityPowerValue(ability); };

    switch (attribute) {
        using enum AITargetScheme::AttributeIDs;
    case ACTOR_HP:
        return Percent(target->Health, target->MaxHealth);
    case ACTOR_OVERKILL:
        // Power 50 against 20 health left of 100 wastes 30, which gives 30.
        return Percent(std::max(power() - target->Health, 0), target->MaxHealth);
    case ABIL_OUTPUT_PROFICIENCY_MXHP:
        return CappedPercent(power(), target->MaxHealth);
    case ABIL_OUTPUT_PROFICIENCY_HP:
        // The floor of 1 matters for a target at 0 health: Percent gives 0 for a whole of 0, while
        // with 1 a positive power gives 100.
        return CappedPercent(power(), std::max<int>(target->Health, 1));
    case ACTOR_TURN_IMMINENT:
        return TurnImminence(target);
    case ABIL_STUN_CHANCE:
        return static_cast<float>(StunChance(ability));
    }
    return 0;
}

}  // namespace

void AITargetScheme::AttributeSet::Describe(base::Type<AttributeSet>& type)
{
    type.Field("PlayerType", &AttributeSet::PlayerType)
        .Field("ID", &AttributeSet::ID)
        .Field("Attribute", &AttributeSet::Attribute)
        .Field("Curve", &AttributeSet::Curve);
}

void AITargetScheme::Describe(base::Type<AITargetScheme>& type)
{
    type.Field("AbilityType", &AITargetScheme::AbilityType).Field("AttributeSets", &AITargetScheme::AttributeSets);
}

AITargetScheme::AttributeSetIDs AITargetScheme::GetSetID(
    const Ref<AbilityController>& sourceAbility, const Ref<ActorController>& interestActor)
{
    // The cast relies on the first three IDs keeping the order of Relation; ALL comes after them
    // and is not returned.
    return static_cast<AttributeSetIDs>(RelationOf(sourceAbility, interestActor));
}

bool AITargetScheme::IsPlayerType(const Ref<ActorController>& actor, PlayerTypes type)
{
    if (type != PlayerTypes::PC && type != PlayerTypes::NPC)
        return true;
    const bool isPlayersLead = actor->IsPC() || BattleManager::Instance()->ActorIsEnemyPlayer(actor);
    // Compares two flags: a lead passes for PC, and an actor that is not one passes for NPC.
    return isPlayersLead == (type == PlayerTypes::PC);
}

bool AITargetScheme::CanEvaluate(const Interest& source, const Interest& /*interest*/) const
{
    // Answers before the source is read, so a scheme for every type does not need the ability's
    // row.
    if (AbilityType == GameplayCommon::AbilityTypes::NONE)
        return true;
    const Ptr<AbilityData> row = RowOf(source.As<AIAbilityInterest>()->Ability);
    return row && row->AbilityType == AbilityType;
}

int AITargetScheme::Evaluate(const Interest& source, const Interest& interest) const
{
    const Ref<AbilityController> ability = source.As<AIAbilityInterest>()->Ability;
    const Ref<ActorController> target = interest.As<AIActorInterest>()->Actor;
    if (!target)
        return 0;

    MeanScore score;
    for (const AttributeSet& set : AttributeSets) {
        if ((set.ID == AttributeSetIDs::ALL || set.ID == GetSetID(ability, target))
            && IsPlayerType(target, set.PlayerType))
            score.Add(set.Curve, ValueOf(set.Attribute, ability, target));
    }
    return score.Value();
}
