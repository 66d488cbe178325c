#pragma once

#include "base/ref.h"

class AbilityController;

namespace QEL::Client::Model {
class Companion;
}

// The numbers that cards show outside battles.

namespace GameplayUtility {

/// In place of an `overrideLevel`: the level that the card has.
inline constexpr int OwnLevel = -1;

int GetAbilityDefaultPowerValue(const Ref<AbilityController>& ability, int overrideLevel = OwnLevel);
/// Its strength along the heroes' curve; 0 without statistics, and below level 1.
int CalculateCompanionMight(const Ptr<QEL::Client::Model::Companion>& companion, int overrideLevel = OwnLevel);

}  // namespace GameplayUtility
