/*
 * Both lookups go through NOT_BUILT first, and the values behind it, an empty name and -1, do not
 * depend on the arguments.
 */
#include "ui/battle/ability_ui_helper.h"

#include "base/not_built.h"

namespace UI::AbilityUIHelper {

std::string GetSpriteNameByAbilityType(
    GameplayCommon::AbilityTypes abilityType, GameplayCommon::AffinityTypes affinityType)
{
    NOT_BUILT();
    return {};
}

int GetInlineIconByAbilityType(GameplayCommon::AbilityTypes abilityType, GameplayCommon::AffinityTypes affinityType)
{
    NOT_BUILT();
    return -1;
}

}  // namespace UI::AbilityUIHelper
