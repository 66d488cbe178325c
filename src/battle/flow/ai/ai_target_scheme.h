#pragma once

#include "base/describe.h"
#include "battle/flow/ai/ai_scheme_base.h"
#include "client/data/gameplay_common.h"
#include "engine/scene/curve.h"

class AbilityController;
class ActorController;

/// Scores an actor as the target of an ability, by curves over the actor's state and the ability's power.
class AITargetScheme : public QEL::Stavik::DynamicAI::AISchemeBase {
public:
    using Interest = Ptr<QEL::Stavik::DynamicAI::AIInterestBase>;

    enum class AttributeSetIDs { SOURCE, FRIENDLY, ENEMY, ALL };
    /// A `PC` is a lead that a player owns.
    enum class PlayerTypes { ANY, PC, NPC };

    /// The power is the one that the card shows, and so the same for every candidate.
    enum class AttributeIDs {
        ACTOR_HP,  ///< The target's share of its health.
        ACTOR_OVERKILL,  ///< The power that would be wasted, as a share of the target's full health.
        ABIL_OUTPUT_PROFICIENCY_MXHP,  ///< The power as a share of the target's full health.
        ABIL_OUTPUT_PROFICIENCY_HP,  ///< The power as a share of the health that the target has left.
        ACTOR_TURN_IMMINENT,  ///< 0 when the target's next turn is among the first five of the ring, else 100.
        ABIL_STUN_CHANCE,
    };

    struct AttributeSet {
        static void Describe(base::Type<AttributeSet>& type);

        PlayerTypes PlayerType = PlayerTypes::ANY;
        AttributeSetIDs ID = AttributeSetIDs::SOURCE;
        AttributeIDs Attribute = AttributeIDs::ACTOR_HP;
        engine::Curve Curve;
    };

    static void Describe(base::Type<AITargetScheme>& type);
    static AttributeSetIDs GetSetID(
        const Ref<AbilityController>& sourceAbility, const Ref<ActorController>& interestActor);
    static bool IsPlayerType(const Ref<ActorController>& actor, PlayerTypes type);

    bool CanEvaluate(const Interest& source, const Interest& interest) const override;
    int Evaluate(const Interest& source, const Interest& interest) const override;

    /// `NONE` stands for every type.
    GameplayCommon::AbilityTypes AbilityType = GameplayCommon::AbilityTypes::ATTACK;
    List<AttributeSet> AttributeSets;
};

DESCRIBE_ENUM(AITargetScheme::AttributeSetIDs, SOURCE, FRIENDLY, ENEMY, ALL);
DESCRIBE_ENUM(AITargetScheme::PlayerTypes, ANY, PC, NPC);
DESCRIBE_ENUM(AITargetScheme::AttributeIDs, ACTOR_HP, ACTOR_OVERKILL, ABIL_OUTPUT_PROFICIENCY_MXHP,
    ABIL_OUTPUT_PROFICIENCY_HP, ACTOR_TURN_IMMINENT, ABIL_STUN_CHANCE);
