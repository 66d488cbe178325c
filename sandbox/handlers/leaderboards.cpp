/*
 * Answers the leaderboard requests with rows that Boards supplies. The global lists pass them on
 * as they are, while the local ones drop the rows from elsewhere and have the rest ranked again.
 * Player lists add the caller's own row to the top rows, and guild lists do not.
 */
#include "sandbox/boards.h"
#include "sandbox/guild.h"
#include "sandbox/route.h"

namespace sandbox {
namespace {

constexpr size_t MostRows = 100;

Json Top(Json board)
{
    // Taking the smaller size means that resize can only shorten the list, never pad it.
    board.EditItems().resize(std::min(board.Size(), MostRows));
    return board;
}

/// The caller's row. That of somebody who is not on the board has rank 0.
Json OwnRow(Call& call, Json board)
{
    if (const Json* row = FindBy(board, "name", call.Me().Id()))
        return *row;
    // Falls back to the board of all players, where the recursion ends. This relies on the caller
    // having a row there.
    Json row = OwnRow(call, Boards::Players(call));
    row.Set("rank", 0);
    return row;
}

// The caller's row is sought in the whole board, before Top cuts its copy: a player at rank 250
// still gets that row beside the first 100.
Json OfPlayers(Call& call, const Json& board)
{
    return Json::Object({{"user", OwnRow(call, board)}, {"top", Top(board)}});
}

Json OfGuilds(const Json& board)
{
    return Json::Object({{"leaderboard", Top(board)}});
}

/// The players from the caller's country.
Json LocalPlayers(Call& call)
{
    Json rows = Boards::Players(call);
    std::erase_if(rows.EditItems(), [&call](const Json& row) {
        const auto player = call.FindPlayer(row["name"].AsString());
        // A row whose player cannot be found is dropped as well.
        return !player || player->User()["country"] != call.Me().User()["country"];
    });
    return OfPlayers(call, Boards::Ranked(std::move(rows), "trophies"));
}

/// The guilds from the region of the caller's own.
Json LocalGuilds(Call& call)
{
    // Without a guild there is no region to compare with, so the list is empty.
    if (Guild::NameOf(call.Me()).empty())
        return OfGuilds(Json::Array());
    const Json region = Guild::Own(call).Settings()["region"];
    Json rows = Boards::Guilds(call);
    std::erase_if(rows.EditItems(),
        [&](const Json& row) { return Guild::Named(call, row["id"].AsString()).Settings()["region"] != region; });
    return OfGuilds(Boards::Ranked(std::move(rows), "trophies"));
}

// A caller who is not on the event's board gets position 0, by way of OwnRow.
Json EventPositions(Call& call)
{
    return Json::Object({{"positions",
        Json::Object({{"user", OwnRow(call, Boards::EventPlayers(call))["rank"]},
            {"guild", Boards::RankOfOwnGuild(call, Boards::EventGuilds(call))}})}});
}

const Route Routes[] = {
    {"/leaderboards/global/user", [](Call& call) { return OfPlayers(call, Boards::Players(call)); }},
    {"/leaderboards/local/user", LocalPlayers},
    {"/leaderboards/global/guild", [](Call& call) { return OfGuilds(Boards::Guilds(call)); }},
    {"/leaderboards/local/guild", LocalGuilds},
    {"/leaderboards/global/user/rainbow", [](Call& call) { return OfPlayers(call, Boards::EventPlayers(call)); }},
    {"/leaderboards/global/guild/rainbow", [](Call& call) { return OfGuilds(Boards::EventGuilds(call)); }},
    {"/leaderboards/rainbow/position", EventPositions},
};

}  // namespace
}  // namespace sandbox
