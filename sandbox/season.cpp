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
    return 1 + static_cast<int>(std::ranges::count_if(Arena::Standings(call).Items(), isAhead));
}

/// The rewards of the row whose range, from `key` to `key`_to, holds the value.
Json RewardsFor(const Json::ItemList& rows, const std::string& key, int value)
{
    const auto row = std::ranges::find_if(
        rows, [&](const Json& range) { return range[key].AsInt() <= value && value <= range[key + "_to"].AsInt(); });
    return row == rows.end() ? Json::Array() : (*row)["solo_rewards"];
}

void CloseSeason(Call& call, int season)
{
    Json& stat = call.Me().Stat();
    const int trophies = stat["trophies"].AsInt();
    if (trophies == 0)
        return;

    const int rank = RankByTrophies(call);
    Json items = RewardsFor(call.Data().Rows("pvpseasonrewards"), "level", rank);
    const Json forTrophies = RewardsFor(call.Data().Rows("pvpseasontrophiesrewards"), "trophies", trophies);
    for (const Json& item : forTrophies.Items())
        items.Add(item);

    const std::string id = fmt::format("pvp_season_{}", season);
    call.Me().Section("gifts").Add(
        Json::Object({{"_id", id}, {"_uid", id}, {"type", "pvp_seasons"}, {"timestamp", call.Now()},
            {"orig_items", items}, {"payload", Json::Object({{"season", season}, {"user_rank", rank}})}}));

    if (const Json::ItemList& leagues = call.Data().Rows("pvpleagues"); !leagues.empty())
        stat.Set("trophies", std::min(trophies, leagues.back()["req"].AsInt()));
}

}  // namespace

Json SeasonInfo(Call& call)
{
    const auto now = base::DateTime::FromUnixSeconds(call.Now());
    const base::DateTime start(now.Year(), now.Month(), 1);
    const base::DateTime end(now.Year() + now.Month() / 12, now.Month() % 12 + 1, 1);
    const int season = (now.Year() - FirstYear) * 12 + now.Month();

    if (const int last = std::exchange(call.Me().Section("season"), season).IntOr(season); last < season)
        CloseSeason(call, last);
    return Json::Object(
        {{"currentSeason", season}, {"start_time", start.UnixSeconds()}, {"end_time", end.UnixSeconds()},
            {"user_rank", RankByTrophies(call)}, {"guild_rank", Boards::RankOfOwnGuild(call, Boards::Guilds(call))}});
}

}  // namespace sandbox
