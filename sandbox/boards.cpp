/*
 * Builds the ranking lists from the arena's standings, the guilds and the players' event records.
 * The boards build on each other: the event board of players filters the general one, and the
 * event board of guilds sums up that of the players. Each board ends in Ranked, which sorts and
 * numbers the rows and overwrites any rank they brought along.
 */
#include "sandbox/boards.h"

#include "sandbox/arena.h"
#include "sandbox/event_weeks.h"
#include "sandbox/guild.h"
#include "sandbox/json_tools.h"

#include <algorithm>

namespace sandbox::Boards {
namespace {

// The score goes under "trophies" even when it is a sum of waves, so both guild boards have the
// same rows.
Json GuildRow(const Guild& guild, int score)
{
    return Json::Object({{"id", guild.Name()}, {"trophies", score}, {"guild_icon", guild.Settings()["icon"]},
        {"tot_users", guild.Size()}, {"max_users", Guild::MostMembers}});
}

}  // namespace

Json Ranked(Json rows, std::string_view score)
{
    Json::ItemList& items = rows.EditItems();
    // Stable, so rows with equal scores keep the order in which they came.
    std::ranges::stable_sort(items, std::greater(), [score](const Json& row) { return row[score].AsInt(); });
    for (size_t i = 0; i < items.size(); ++i) {
        // Ties take the rank of the row above, and the next lower score takes its position: 50,
        // 40, 40, 30 are ranked 1, 2, 2, 4.
        const bool isTied = i > 0 && items[i][score] == items[i - 1][score];
        items[i].Set("rank", isTied ? items[i - 1]["rank"] : Json(i + 1));
    }
    return rows;
}

Json Players(Call& call)
{
    Json rows = Arena::Standings(call);
    for (Json& row : rows.EditItems()) {
        // The nickname becomes the "id", while "name" keeps the key by which EventPlayers looks up
        // the account.
        row.Set("id", Json(row["nickname"]));
        if (const Json guild = Guild::MembershipOfRival(call.Data(), row["name"]); guild["guild_id"] != "") {
            row.Set("guild_id", guild["guild_id"]);
            row.Set("guild_icon", guild["guild_icon"]);
        }
    }
    return Ranked(std::move(rows), "trophies");
}

Json Guilds(Call& call)
{
    Json rows = Json::Array();
    for (const Guild& guild : Guild::All(call))
        rows.Add(GuildRow(guild, guild.Trophies()));
    return Ranked(std::move(rows), "trophies");
}

Json EventPlayers(Call& call)
{
    const Json week = EventWeeks(call)[0]["_id"];
    const Json everybody = Players(call);
    Json rows = Json::Array();
    for (const Json& row : everybody.Items()) {
        // Drops rows without an account, and players whose event record belongs to another week.
        const auto player = call.FindPlayer(row["name"].AsString());
        if (!player || player->Section("event")["id"] != week)
            continue;
        Json& entry = rows.Add(row);
        entry.Set("wave", player->Section("event")["wavescompleted"].IntOr(0));
        entry.Set("time", player->Section("event")["time"].IntOr(0));
    }
    return Ranked(std::move(rows), "wave");
}

Json EventGuilds(Call& call)
{
    const Json players = EventPlayers(call);
    // Only guilds with a member on the players' board get an entry, so the others are absent
    // rather than listed with 0.
    OrderedMap<std::string, int> waves;
    for (const Json& player : players.Items()) {
        if (const std::string& guild = player["guild_id"].AsString(); !guild.empty())
            waves[guild] += player["wave"].AsInt();
    }
    Json rows = Json::Array();
    for (const auto& [name, sum] : waves)
        rows.Add(GuildRow(Guild::Named(call, name), sum));
    return Ranked(std::move(rows), "trophies");
}

int RankOfOwnGuild(Call& call, Json board)
{
    const Json* row = FindBy(board, "id", Guild::NameOf(call.Me()));
    return row ? (*row)["rank"].AsInt() : 0;
}

}  // namespace sandbox::Boards
