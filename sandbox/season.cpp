#include "sandbox/season.h"

#include "base/date_time.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int FirstYear = 2025;

int RankByTrophies(Call& call)
{
    const int own = call.Me().Stat()["trophies"].AsInt();
    const auto isAhead = [own](const Player& other) { return other.Stat()["trophies"].AsInt() > own; };
    return 1 + static_cast<int>(std::ranges::count_if(call.AllPlayers(), isAhead));
}

}  // namespace

Json SeasonInfo(Call& call)
{
    const auto now = base::DateTime::FromUnixSeconds(call.Now());
    const base::DateTime start(now.Year(), now.Month(), 1);
    const base::DateTime end(now.Year() + now.Month() / 12, now.Month() % 12 + 1, 1);
    return Json::Object(
        {{"currentSeason", (now.Year() - FirstYear) * 12 + now.Month()}, {"start_time", start.UnixSeconds()},
            {"end_time", end.UnixSeconds()}, {"user_rank", RankByTrophies(call)}, {"guild_rank", 0}});
}

}  // namespace sandbox
