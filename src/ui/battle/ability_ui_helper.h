#pragma once

#include <string>

#include "client/data/gameplay_common.h"

/// The sprites and inline icons that stand for a card's properties.
namespace UI::AbilityUIHelper {

std::string GetSpriteNameByAbilityType(
    GameplayCommon::AbilityTypes abilityType, GameplayCommon::AffinityTypes affinityType);
int GetInlineIconByAbilityType(GameplayCommon::AbilityTypes abilityType, GameplayCommon::AffinityTypes affinityType);

}  // namespace UI::AbilityUIHelper
