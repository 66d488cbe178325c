#pragma once

#include "base/describe.h"
#include "battle/flow/ai/ai_scheme_base.h"
#include "client/data/gameplay_common.h"
#include "engine/scene/curve.h"

class AbilityController;
class ActorController;

/// Scores a card for the actor that holds it, by curves over what the card would do to each of its possible targets.
class AIAbilityScheme : public QEL::Stavik::DynamicAI::AISchemeBase {
public:
    using Interest = Ptr<QEL::Stavik::DynamicAI::AIInterestBase>;

    /// `ALL` and `NONE` both let every target through.
    enum class AttributeSetIDs { SOURCE, FRIENDLY, ENEMY, ALL, NONE };

    enum class AttributeIDs {
        ACTOR_HP,  ///< The target's share of its health.
        ABIL_MANA_PROFICIENCY,  ///< How close the cost comes to the mana at hand.
        ABIL_TARGET_TYPE,  ///< Whether there are enough targets for the card's pattern.
        ABIL_OUTPUT_STRENGTH,  ///< The power as a share of the target's full health.
        ABIL_UTILITY,  ///< How many effects it has besides damage, healing and shields.
    };

    struct AttributeCurvePair {
        static void Describe(base::Type<AttributeCurvePair>& type);

        AttributeIDs Attribute = AttributeIDs::ACTOR_HP;
        engine::Curve Curve;
    };

    struct AttributeSet {
        static void Describe(base::Type<AttributeSet>& type);

        AttributeSetIDs TargetTypeFilter = AttributeSetIDs::NONE;
        List<AttributeCurvePair> Attributes;
    };

    struct AttributeSetAbilityTypePair {
        static void Describe(base::Type<AttributeSetAbilityTypePair>& type);

        /// `NONE` stands for every type.
        GameplayCommon::AbilityTypes AbilityType = GameplayCommon::AbilityTypes::ATTACK;
        List<AttributeSet> InfoSets;
    };

    static void Describe(base::Type<AIAbilityScheme>& type);
    static AttributeSetIDs GetSetID(
        const Ref<AbilityController>& sourceAbility, const Ref<ActorController>& interestActor);

    bool CanEvaluate(const Interest& source, const Interest& interest) const override;
    int Evaluate(const Interest& source, const Interest& interest) const override;

    List<AttributeSetAbilityTypePair> AbilityTypeSet;
};

DESCRIBE_ENUM(AIAbilityScheme::AttributeSetIDs, SOURCE, FRIENDLY, ENEMY, ALL, NONE);
DESCRIBE_ENUM(AIAbilityScheme::AttributeIDs, ACTOR_HP, ABIL_MANA_PROFICIENCY, ABIL_TARGET_TYPE, ABIL_OUTPUT_STRENGTH,
    ABIL_UTILITY);
