/*
 * Scores a card as the mean of curve results sampled over its possible targets. CanEvaluate has to
 * pass first, because Evaluate relies on the holder, the card and its row being there. Evaluate
 * gathers the candidates into a Play, picks the groups that match the card's ability type, and
 * lets Score feed one MeanScore for them all. Accepts filters the targets for each set, and
 * ValueOf turns an attribute into a number that MeanScore clamps to 0 to 100 before the curve
 * reads it.
 */
#include "battle/flow/ai/ai_ability_scheme.h"

#include "base/type.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/ai/ai_ability_interest.h"
#include "battle/flow/ai/ai_actor_interest.h"
#include "battle/flow/ai/ai_scoring.h"
#include "battle/rules/card_figures.h"
#include "battle/rules/effects/property_controller.h"
#include "client/data/tables/battle/property_data.h"

using namespace AIScoring;
using namespace GameplayCommon;

namespace {

constexpr int EffectsOfFullUtility = 3;

/// One card of one actor, and all that it could aim at.
struct Play {
    Ref<ActorController> Actor;
    Ref<AbilityController> Ability;
    // Not yet filtered: Accepts works per set, so HasEnoughTargets also counts candidates that a
    // set turns away.
    List<Ref<ActorController>> Targets;
};

float ManaProficiency(const Play& play)
{
    // At least 1, so that a deck total of 0 does not end in a division by zero.
    const auto deckMana = static_cast<float>(std::max(play.Actor->GetAggregateAbilityMana(), 1));
    const float held = static_cast<float>(play.Actor->CurrentMana()) * Full / deckMana;
    const float cost = static_cast<float>(RowOf(play.Ability)->ManaCost) * Full / deckMana;
    // With a deck total of 20, 5 mana held and a cost of 3 become 25 and 15, which gives 90.
    return Full - std::abs(held - cost);
}

bool HasEnoughTargets(const Play& play)
{
    switch (play.Ability->AbilityTargetType) {
        using enum TargetTypes;
    case SINGLE:
        // A card that also has secondary targets needs a second candidate for them.
        return play.Targets.Count() >= (play.Ability->SecondaryTargets.IsEmpty() ? 1 : 2);
    case TRIPLE:
        return play.Targets.Count() >= 3;
    case DOUBLE:
    case ADJACENT:
    case RANDOM:
    case AOE:
    case ADJACENT_ALL:
        return play.Targets.Count() >= 2;
    default:
        return false;
    }
}

bool IsUtility(const Ptr<PropertyController>& property)
{
    using enum PropertyTypes;
    const Ptr<PropertyData> row = property->GetPropertyData();
    return row && row->PropertyType != DAMAGE && row->PropertyType != HEAL && row->PropertyType != SHIELD;
}

float ValueOf(AIAbilityScheme::AttributeIDs attribute, const Play& play, const Ref<ActorController>& target)
{
    switch (attribute) {
        using enum AIAbilityScheme::AttributeIDs;
    case ACTOR_HP:
        return Percent(target->Health, target->MaxHealth);
    case ABIL_MANA_PROFICIENCY:
        return ManaProficiency(play);
    case ABIL_TARGET_TYPE:
        return HasEnoughTargets(play) ? Full : 0;
    case ABIL_OUTPUT_STRENGTH:
        return CappedPercent(
            GameplayUtility::GetAbilityPowerValue(play.Ability, GameplayUtility::OwnLevel, target), target->MaxHealth);
    case ABIL_UTILITY:
        // Two such effects give about 67; four go past 100 and are clamped in MeanScore.
        return Percent(play.Ability->PropertyControllers.Count(IsUtility), EffectsOfFullUtility);
    }
    return 0;
}

bool Accepts(const AIAbilityScheme::AttributeSet& set, const Play& play, const Ref<ActorController>& target)
{
    using enum AIAbilityScheme::AttributeSetIDs;
    // A card for its holder alone drops everyone else, whatever the set's filter says.
    if (!target || (play.Ability->SelfCastOnly && target != play.Actor))
        return false;
    return set.TargetTypeFilter == ALL || set.TargetTypeFilter == NONE
        || set.TargetTypeFilter == AIAbilityScheme::GetSetID(play.Ability, target);
}

void Score(const AIAbilityScheme::AttributeSet& set, const Play& play, MeanScore& score)
{
    for (const Ref<ActorController>& target : play.Targets) {
        if (!Accepts(set, play, target))
            continue;
        // Each accepted target adds a sample per attribute, even where the value depends on the
        // card alone, so a set that lets in three targets weighs more than it would with one.
        for (const AIAbilityScheme::AttributeCurvePair& pair : set.Attributes)
            score.Add(pair.Curve, ValueOf(pair.Attribute, play, target));
    }
}

}  // namespace

void AIAbilityScheme::AttributeCurvePair::Describe(base::Type<AttributeCurvePair>& type)
{
    type.Field("Attribute", &AttributeCurvePair::Attribute).Field("Curve", &AttributeCurvePair::Curve);
}

void AIAbilityScheme::AttributeSet::Describe(base::Type<AttributeSet>& type)
{
    type.Field("TargetTypeFilter", &AttributeSet::TargetTypeFilter).Field("Attributes", &AttributeSet::Attributes);
}

void AIAbilityScheme::AttributeSetAbilityTypePair::Describe(base::Type<AttributeSetAbilityTypePair>& type)
{
    type.Field("AbilityType", &AttributeSetAbilityTypePair::AbilityType)
        .Field("InfoSets", &AttributeSetAbilityTypePair::InfoSets);
}

void AIAbilityScheme::Describe(base::Type<AIAbilityScheme>& type)
{
    type.Field("AbilityTypeSet", &AIAbilityScheme::AbilityTypeSet);
}

AIAbilityScheme::AttributeSetIDs AIAbilityScheme::GetSetID(
    const Ref<AbilityController>& sourceAbility, const Ref<ActorController>& interestActor)
{
    // The cast relies on the first three IDs keeping the order of Relation: SOURCE, FRIENDLY,
    // ENEMY.
    return static_cast<AttributeSetIDs>(RelationOf(sourceAbility, interestActor));
}

bool AIAbilityScheme::CanEvaluate(const Interest& source, const Interest& interest) const
{
    const auto holder = source.As<AIActorInterest>();
    const auto card = interest.As<AIAbilityInterest>();
    // The order matters: the checks on the left guard the dereferences to their right.
    return holder && holder->Actor && card && RowOf(card->Ability) && IsPlayable(card->Ability, holder->Actor);
}

int AIAbilityScheme::Evaluate(const Interest& source, const Interest& interest) const
{
    const Ref<AbilityController> ability = interest.As<AIAbilityInterest>()->Ability;
    const Play play{source.As<AIActorInterest>()->Actor, ability, CandidateTargets(ability)};

    // One mean serves all matching groups: samples of 80 and 40 give 60, and no samples give 0.
    MeanScore score;
    for (const AttributeSetAbilityTypePair& pair : AbilityTypeSet) {
        if (pair.AbilityType != AbilityTypes::NONE && pair.AbilityType != RowOf(ability)->AbilityType)
            continue;
        for (const AttributeSet& set : pair.InfoSets)
            Score(set, play, score);
    }
    return score.Value();
}
