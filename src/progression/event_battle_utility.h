#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/tables/store/item_data.h"

/// The rules of Zudazov Ariv between its battles: the health that a hero loses stays lost until a potion restores it.
namespace EventBattleUtility {

/// The health used of a hero who has fallen. Healing does not get far against it; only a revive clears it.
inline constexpr int DeadHealthUsed = 999999;

/// An id that is no hero's reads 0, and is not written.
int GetCharacterHealthUsed(std::string_view characterId);
void SetCharacterHealthUsed(std::string_view characterId, int healthUsed);
void ResetCharacterHealth(std::string_view characterId);
void ResetAllCharactersHealth();

/// In server seconds; -1 when no event runs, or none is to come.
int64_t GetRainbowEventEndTime();
int64_t GetNextRainbowStartTime();

bool ShouldListPotionInScreen(const Ptr<ItemData>& item);
/// With the emerald's inline sprite.
std::string GetPriceForPotion(const Ptr<ItemData>& item);
bool IsPotionUsable(const Ptr<Character>& character, std::string_view itemId);
int GetRainbowHealthRestoreFromPotion(const Ptr<Character>& character, std::string_view itemId);
void UpdateCharacterWithPotion(const Ptr<Character>& character, std::string_view itemId);

}  // namespace EventBattleUtility
