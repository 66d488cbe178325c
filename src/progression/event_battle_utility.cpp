#include "progression/event_battle_utility.h"

#include "base/not_built.h"

namespace EventBattleUtility {

int GetCharacterHealthUsed(std::string_view characterId)
{
    NOT_BUILT();
    return {};
}

void SetCharacterHealthUsed(std::string_view characterId, int healthUsed)
{
    NOT_BUILT();
}

}  // namespace EventBattleUtility
