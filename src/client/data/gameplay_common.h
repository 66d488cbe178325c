#pragma once

#include "base/enum.h"

/// The vocabulary of the battle rules. Game data carries the numbers, so never reorder the values.
namespace GameplayCommon {

/// The order in which an ability visits its targets, as the player sees the arena.
enum class TargetOrder { DEFAULT, LEFT_TO_RIGHT, RIGHT_TO_LEFT };
DESCRIBE_ENUM(TargetOrder, DEFAULT, LEFT_TO_RIGHT, RIGHT_TO_LEFT);

/// The purpose of an ability.
enum class AbilityTypes { ATTACK, HEAL, SHIELD, NONE };
DESCRIBE_ENUM(AbilityTypes, ATTACK, HEAL, SHIELD, NONE);

/// The kind of an effect. An ailment that works on "hp" counts as damage.
enum class PropertyTypes { DAMAGE, HEAL, SHIELD, CLEANSE, REVIVE, BUFF, DEBUFF, AILMENT, MODIFY, NULL_ };
DESCRIBE_ENUM(PropertyTypes, DAMAGE, HEAL, SHIELD, CLEANSE, REVIVE, BUFF, DEBUFF, AILMENT, MODIFY, NULL_);

/// STR beats INT, which beats ARM, which beats DEX, which beats STR.
enum class AffinityTypes { NONE, STR, DEX, INT, ARM, HEAL, SHIELD };
DESCRIBE_ENUM(AffinityTypes, NONE, STR, DEX, INT, ARM, HEAL, SHIELD);

enum class RangeTypes { RANGED, MELEE };
DESCRIBE_ENUM(RangeTypes, RANGED, MELEE);

enum class ElementTypes { NONE, FIRE, ICE, LIGHTNING, EARTH, WIND, SHADOW };
DESCRIBE_ENUM(ElementTypes, NONE, FIRE, ICE, LIGHTNING, EARTH, WIND, SHADOW);

/// What an arena hazard or a battle potion does.
enum class HazardTypes {
    NONE,
    ALL_DAMAGE,
    CLASS_DAMAGE,
    AFFINITY_DAMAGE,
    ELEMENT_DAMAGE,
    CRITICAL_CHANCE,
    CRITICAL_DAMAGE,
    FAMILY_DAMAGE,
    PROPERTY,
    PROPERTY_DURATION,
    FILL_MANA,
    FILL_SPECIAL,
    INCOMING_DAMAGE,
    BLOCK_DAMAGE,
    ADD_STAT,
    ADDMULT_STAT
};
DESCRIBE_ENUM(HazardTypes, NONE, ALL_DAMAGE, CLASS_DAMAGE, AFFINITY_DAMAGE, ELEMENT_DAMAGE, CRITICAL_CHANCE,
    CRITICAL_DAMAGE, FAMILY_DAMAGE, PROPERTY, PROPERTY_DURATION, FILL_MANA, FILL_SPECIAL, INCOMING_DAMAGE, BLOCK_DAMAGE,
    ADD_STAT, ADDMULT_STAT);

enum class RigTypes {
    UNDEFINED,
    HUMANOID_FEMALE,
    HUMANOID_MALE,
    HUMANOID_STOUT,
    QUADRAPED,
    QUADRAPED_STOUT,
    ARACHNID,
    BIRD,
    SERPENT
};
DESCRIBE_ENUM(RigTypes, UNDEFINED, HUMANOID_FEMALE, HUMANOID_MALE, HUMANOID_STOUT, QUADRAPED, QUADRAPED_STOUT, ARACHNID,
    BIRD, SERPENT);

/// How an effect's value changes an attribute. ADDMULT is a percentage.
enum class ModTypes { ADD, ADDMULT, MULTIPLY, BOOL, SET };
DESCRIBE_ENUM(ModTypes, ADD, ADDMULT, MULTIPLY, BOOL, SET);

enum class AITypes { OFFENSIVE, DEFENSIVE };
DESCRIBE_ENUM(AITypes, OFFENSIVE, DEFENSIVE);

/// The class of a character and of its cards. FTE is a tutorial character.
enum class ClassTypes { NONE, DIZUZIR, SCARECROW, TINMAN, LION, ENEMY, COMPANION, FTE, JACK };
DESCRIBE_ENUM(ClassTypes, NONE, DIZUZIR, SCARECROW, TINMAN, LION, ENEMY, COMPANION, FTE, JACK);

/// How an ability is used. ACTIVE is a playable card.
enum class ActivationTypes { ACTIVE, PASSIVE, HIDDEN, INNATE, UNRELEASED };
DESCRIBE_ENUM(ActivationTypes, ACTIVE, PASSIVE, HIDDEN, INNATE, UNRELEASED);

/// A side, seen from the actor who acts.
enum class FactionTypes { FRIENDLY, ENEMY, ALL, FRIENDLY_DEAD, ENEMY_DEAD, ALL_DEAD };
DESCRIBE_ENUM(FactionTypes, FRIENDLY, ENEMY, ALL, FRIENDLY_DEAD, ENEMY_DEAD, ALL_DEAD);

/// The target pattern of an ability or an effect.
enum class TargetTypes { SINGLE, DOUBLE, TRIPLE, ADJACENT, RANDOM, AOE, ADJACENT_ALL };
DESCRIBE_ENUM(TargetTypes, SINGLE, DOUBLE, TRIPLE, ADJACENT, RANDOM, AOE, ADJACENT_ALL);

/// Where on the stage an ability or an effect plays.
enum class LocationTypes { ACTOR_EXACT, STAGE_CENTER_AIR, STAGE_CENTER_GROUND, ACTOR_AVERAGE };
DESCRIBE_ENUM(LocationTypes, ACTOR_EXACT, STAGE_CENTER_AIR, STAGE_CENTER_GROUND, ACTOR_AVERAGE);

enum class OutputTypes { PHYSICAL, MAGICAL, DUAL };
DESCRIBE_ENUM(OutputTypes, PHYSICAL, MAGICAL, DUAL);

enum class MovementTypes { GRD, AIR };
DESCRIBE_ENUM(MovementTypes, GRD, AIR);

/// The strength of a hit reaction.
enum class IntensityTypes { LIGHT, HEAVY, NONE };
DESCRIBE_ENUM(IntensityTypes, LIGHT, HEAVY, NONE);

/// The kind of a node in the tree that conditions ask.
enum class CoreTypes { ACTOR, ABILITY, PROPERTY, NONE };
DESCRIBE_ENUM(CoreTypes, ACTOR, ABILITY, PROPERTY, NONE);

/// The object that a trigger looks at.
enum class FocusTypes { SOURCE, TARGET, PARENT, ANY, NONE };
DESCRIBE_ENUM(FocusTypes, SOURCE, TARGET, PARENT, ANY, NONE);

enum class CoreStateKeys { ACTIVE_PROPERTY_ID, ACTIVE_PROPERTY_FAMILY, NONE };
DESCRIBE_ENUM(CoreStateKeys, ACTIVE_PROPERTY_ID, ACTIVE_PROPERTY_FAMILY, NONE);

enum class AIAttributes { HEALTH };
DESCRIBE_ENUM(AIAttributes, HEALTH);

enum class PlayerTypes { PLAYER, OPPONENT };
DESCRIBE_ENUM(PlayerTypes, PLAYER, OPPONENT);

}  // namespace GameplayCommon
