#pragma once

#include "sandbox/call.h"

/// Who can be fought in the arena, and what a result is worth. A contestant is a player's record as a match carries
/// it: nickname, trophies, level, guild and, where a team is meant, its "characters".
namespace sandbox::Arena {

/// The player with a line-up: a hero's id, and then those of its companions. Refuses a team that the player lacks.
Json Contestant(const Player& player, const Json& lineUp, const GameData& data);
/// A made-up opponent from the "rivals" table who is near the player in trophies, with a team of the player's level.
Json Rival(const Player& player, const GameData& data, int seed);
Json Trainer(const Player& player, const GameData& data, int seed);
/// The rival of that nickname as an account's document, with what other players may see: "user", "stat", its hero
/// as it fights at its own level, "companions" and the "pvp" record. Null when no rival has the nickname.
Json RivalAccount(std::string_view nickname, const GameData& data);

/// All players and rivals, without their teams, the one with the most trophies first. "name" is an id.
Json Standings(const Call& call);

/// The highest league that so many trophies reach.
const Json& LeagueFor(int trophies, const GameData& data);

/// Gives the caller the trophies, league, stars and chest of a ranked match, and returns the answer that tells of them.
Json Reward(Call& call, bool won, int stars, const Json& opponent);

}  // namespace sandbox::Arena
