/*
 * Closes a player's ended season of live matches and reports on the current one. The player's
 * "season" section remembers the last season seen; when the current number is higher, CloseSeason
 * works out the ranks, adds one gift with all the rewards and caps the trophies. SeasonInfo does
 * this before it ranks the player, so the rank it reports follows from the capped trophies.
 */
#include "sandbox/season.h"

#include "base/date_time.h"
#include "sandbox/arena.h"
#include "sandbox/boards.h"

#include <algorithm>
#include <fmt/core.h>

namespace sandbox {
namespace {

constexpr int FirstYear = 2025;

int RankByTrophies(Call& call)
{
    const int own = call.Me().Stat()["trophies"].AsInt();
    const auto isAhead = [own](const Json& other) { return other["trophies"].AsInt() > own; };
    // Only players with more trophies count, so equals share a rank: among 50, 40, 40 and 30, both
    // with 40 are second.
    return 1 + static_cast<int>(std::ranges::count_if(Arena::Standings(call).Items(), isAhead));
}

/// The rewards, in that column, of the row whose range from `key` to `key`_to holds the value.
Json RewardsFor(const Json::ItemList& rows, const std::string& key, int value, std::string_view column = "solo_rewards")
{
    // Both ends belong to the range. A value that no row covers earns an empty list.
    const auto row = std::ranges::find_if(
        rows, [&](const Json& range) { return range[key].AsInt() <= value && value <= range[key + "_to"].AsInt(); });
    return row == rows.end() ? Json::Array() : (*row)[column];
}

int Number(const Call& call)
{
    // Months are counted through from the first year, so numbers keep rising over New Year:
    // December 2025 is 12 and January 2026 is 13.
    const auto now = base::DateTime::FromUnixSeconds(call.Now());
    return (now.Year() - FirstYear) * 12 + now.Month();
}

void CloseSeason(Call& call, int season)
{
    // Held by value, since the boards below may add documents.
    const int trophies = call.Me().Stat()["trophies"].AsInt();
    // Without trophies there is no gift at all, not even for the guild's place.
    if (trophies == 0)
        return;

    const int rank = RankByTrophies(call);
    Json items = RewardsFor(call.Data().Rows("pvpseasonrewards"), "level", rank);
    const Json forTrophies = RewardsFor(call.Data().Rows("pvpseasontrophiesrewards"), "trophies", trophies);
    for (const Json& item : forTrophies.Items())
        items.Add(item);
    Json payload = Json::Object({{"season", season}, {"user_rank", rank}});
    // A guild's members share what its place earns.
    if (const int guildRank = Boards::RankOfOwnGuild(call, Boards::Guilds(call)); guildRank > 0) {
        payload.Set("guild_rank", guildRank);
        const Json forGuild = RewardsFor(call.Data().Rows("pvpseasonrewards"), "level", guildRank, "guild_rewards");
        for (const Json& item : forGuild.Items())
            items.Add(item);
    }

    const std::string id = fmt::format("pvp_season_{}", season);
    call.Me().Section("gifts").Add(Json::Object({{"_id", id}, {"_uid", id}, {"type", "pvp_seasons"},
        {"timestamp", call.Now()}, {"orig_items", items}, {"payload", payload}}));

    // The last row is taken as the highest league. If it requires 5000, then 5400 trophies become
    // 5000 and 3000 stay.
    if (const Json::ItemList& leagues = call.Data().Rows("pvpleagues"); !leagues.empty())
        call.Me().Stat().Set("trophies", std::min(trophies, leagues.back()["req"].AsInt()));
}

}  // namespace

void CloseEndedSeason(Call& call)
{
    const int season = Number(call);
    // The new number is stored before the old season is closed, so a second call in the same month
    // finds nothing to do. A player without a stored number falls back to the current one, and
    // nothing is closed. After several months away, only the last season seen is closed.
    if (const int last = std::exchange(call.Me().Section("season"), season).IntOr(season); last < season)
        CloseSeason(call, last);
}

Json SeasonInfo(Call& call)
{
    const auto now = base::DateTime::FromUnixSeconds(call.Now());
    const base::DateTime start(now.Year(), now.Month(), 1);
    // The end is the first of the next month. For December, 12 / 12 adds a year and 12 % 12 + 1
    // gives January; for June, they give 0 and 7.
    const base::DateTime end(now.Year() + now.Month() / 12, now.Month() % 12 + 1, 1);
    const int season = Number(call);

    CloseEndedSeason(call);
    return Json::Object(
        {{"currentSeason", season}, {"start_time", start.UnixSeconds()}, {"end_time", end.UnixSeconds()},
            {"user_rank", RankByTrophies(call)}, {"guild_rank", Boards::RankOfOwnGuild(call, Boards::Guilds(call))}});
}

}  // namespace sandbox
