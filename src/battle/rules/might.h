#pragma once

#include "battle/rules/battle_numbers.h"
#include "battle/rules/battle_types.h"

// Might, the single number by which the game rates a hero, a card or a companion.

namespace GameplayUtility {

/// Its statistics times the average rating of its selected cards. For an enemy or a companion this also brings the
/// cards' levels in line with its own. The evolution is the record's, whatever `evolutionID` says.
int CalculateActorMight(const Ptr<Character>& character, std::string_view evolutionID = {});
/// Without a controller the card's template counts. With `noChildren` set, a composite is the weighted mean of its
/// parts.
int CalculateAbilityMight(
    const Ptr<Ability>& ability, const Ref<AbilityController>& abilityController, bool noChildren);
int CalculatePropertyMight(const Ptr<PropertyController>& property, const Ptr<Ability>& ability,
    const Ref<AbilityController>& abilityController, int overrideLevel);
/// Only the rarity counts.
int CalculateEnemyAbilityMight(int level, int rarity);
/// Its strength along the heroes' curve; 0 without statistics, and below level 1.
int CalculateCompanionMight(const Ptr<Companion>& companion, int overrideLevel = OwnLevel);
int CalculateRecommendedBattleMight(const Ptr<BattleData>& data);

// The weights, in percent.
int GetSpecialWeight(const Ptr<AbilityData>& data);
int GetManaWeight(const Ptr<AbilityData>& adata);
int GetTargetWeight(GameplayCommon::TargetTypes ttype);
int GetAbilityTargetFactor(GameplayCommon::TargetTypes ttype);
int GetAilmentWeight(const Ptr<PropertyData>& data);
int GetBuffWeight(const Ptr<PropertyData>& data);

}  // namespace GameplayUtility
