#pragma once

#include "client/data/model/heroes/character.h"

#include <optional>
#include <string_view>

/// The health that a hero has in Zudazov Ariv as only the device knows it: the cost of a wave that the player quit, a
/// potion drunk as a wave began, or a wave whose result is on its way. The server hears of it only with the next
/// completion of a wave, so it is written to the device at once, where a game that is killed keeps it, and it holds
/// over every hero record that the server sends until that completion is counted. Per player. Main thread only.
namespace KeptHeroHealth {

/// Keeps the hero's health used, as the game has set it.
void Keep(std::string_view heroId, int healthUsed);
/// Follows a change of a hero whose health is kept; a hero whose health is not kept stays so.
void Follow(std::string_view heroId, int healthUsed);
/// The server has counted a completion that carried the hero's health.
void Counted(std::string_view heroId);
/// Health that the server resets as the game does (a revive, a new event) is no longer the device's to keep.
void Forget(std::string_view heroId);
void ForgetAll();

std::optional<int> Kept(std::string_view heroId);
/// Lays what is kept over a hero record that came from the server.
void LayOver(Character& hero);

}  // namespace KeptHeroHealth
