#pragma once

#include <string_view>

/// The health that heroes carry from one wave of Zudazov Ariv to the next.
namespace EventBattleUtility {

int GetCharacterHealthUsed(std::string_view characterId);
void SetCharacterHealthUsed(std::string_view characterId, int healthUsed);

}  // namespace EventBattleUtility
