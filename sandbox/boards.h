#pragma once

#include "sandbox/call.h"

/// The rankings. Each is a list of the client's rows, the best first; equal scores share a "rank".
namespace sandbox::Boards {

/// Players and rivals by their trophies. "name" is the id of the account or rival.
Json Players(Call& call);
Json Guilds(Call& call);
/// Those who take part in the running event, by their waves. A guild has the sum of its members' as its "trophies".
Json EventPlayers(Call& call);
Json EventGuilds(Call& call);

/// Sorts rows by a member and numbers them.
Json Ranked(Json rows, std::string_view score);
/// The rank of the caller's guild on a board of guilds; 0 when it is not there.
int RankOfOwnGuild(Call& call, Json board);

}  // namespace sandbox::Boards
