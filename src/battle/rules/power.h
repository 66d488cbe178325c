#pragma once

#include "battle/rules/battle_numbers.h"
#include "battle/rules/battle_types.h"

// The power of an effect: the number that one whole hit of it does to one target.

namespace GameplayUtility {

enum class PropertyValueType {
    DAMAGE,  ///< What a hit does, signed like the row's `BasePower`: damage is negative.
    PREVIEW,  ///< The same without its sign, for a card in battle.
    BASE,  ///< As `PREVIEW`, from the initial attributes and without boosts or weaknesses.
    BOOK,  ///< Outside battles, from a hero record and without a defender.
};

// All of these are false for a missing row.
/// Damage, or an ailment that works on health: what defence, dodging and critical hits apply to.
bool IsDamageLike(const Ptr<PropertyData>& data);
/// Whether the effect's power is the number that its card shows.
bool CanDisplayPower(const Ptr<PropertyData>& data);
bool CanUsePowBoost(const Ptr<PropertyData>& data);
/// Whether the attack factor applies.
bool CanUsePowMod(const Ptr<PropertyData>& data);
bool CanUseAttackBoost(const Ptr<PropertyData>& data);
/// Whether the class of the effect's family is `familyClass`, in any letter case.
bool HasFamilyClass(const Ptr<PropertyData>& data, std::string_view familyClass);

/// Whether the effect scales with an attribute of its target, and not of its user.
bool ScalesWithTarget(const PropertyData& data);
/// The attribute that the effect scales with; 0 when it names none.
int GetActorAttribute(const Ref<ActorController>& actor, const Ptr<PropertyData>& propertyData, bool getInitial);
// In percent.
int GetActorAttackFactor(int sourceAttribute);
int GetActorDefenseFactor(const Ref<ActorController>& target);
int GetAdaptiveMultiplier(int enemyCount);
int AbilityAdaptiveModToBoostFactor(int mod);

/// An adaptive ability hits harder the fewer enemies are left. Any other leaves the value as it is.
int ScaleByEnemiesLeft(int value, const Ref<AbilityController>& ability);
/// The share of the attacker's power boost that one target gets.
int GetPowerBoostFactorForTarget(int boost, const Ref<AbilityController>& ability, GameplayCommon::TargetTypes target);

/// The signed power at a card level. Without `abilityBase` the ability's own card counts; `modifier` is a percentage.
int CalculateAbilityPowerGrowth(const Ptr<PropertyController>& property, const Ref<AbilityController>& ability,
    const Ptr<Ability>& abilityBase, int modifier, int boost, int overrideLevel);
int CalculateAbilityPowerGrowth(const Ref<AbilityController>& ability, const Ptr<Ability>& abilityBase,
    const Ptr<PropertyController>& property, int overrideLevel);

/// `DAMAGE` and `PREVIEW` need a target. `sourceData` stands in for the source outside battles.
int GetPropertyPowerValue(PropertyValueType valueType, const Ref<ActorController>& source,
    const Ptr<Character>& sourceData, const Ref<ActorController>& target, const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property, const Ptr<PropertyData>& data, int overrideLevel);
int GetPropertyPowerValue(PropertyValueType valueType, const Ref<ActorController>& source,
    const Ref<ActorController>& target, const Ref<AbilityController>& ability, const Ptr<PropertyController>& property,
    const Ptr<PropertyData>& data, int overrideLevel);
/// The `DAMAGE` value of an output.
int GetPropertyPowerValue(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const Ptr<OutputData>& info, int overrideLevel);
/// The `BOOK` value.
int GetPropertyPowerValue(const Ptr<Character>& sourceData, const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property, const Ptr<PropertyData>& data, int overrideLevel);

}  // namespace GameplayUtility
