/*
 * Computes each row's movement by comparing a fresh board with the one remembered under the same
 * key. The public methods choose a key and reduce the list to unique ids; the shared method then
 * loads the old board, and either repeats the stored movements or computes new ones and saves
 * them. Results are written into the row records themselves. The old board must be loaded before
 * any comparison, because the comparing methods expect its entry in the cache.
 */
#include "ui/screens/social/leaderboards/leaderboard_diff.h"

#include "base/json_binding.h"
#include "base/log.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "platform/storage/preferences.h"

#include <algorithm>

namespace UI {
namespace {

// These texts are part of the stored keys, so changing one makes earlier boards unfindable, and
// the next board shows no movement.
constexpr auto LEADERBOARD_CACHE_PREF_KEY_PREFIX = "LEADERBOARD_CACHE_";
constexpr auto LEADERBOARD_CACHE_PREF_GLOBAL_USER_SUFFIX = "USER_GLOBAL";
constexpr auto LEADERBOARD_CACHE_PREF_LOCAL_USER_SUFFIX = "USER_LOCAL";
constexpr auto LEADERBOARD_CACHE_PREF_GLOBAL_GUILDS_SUFFIX = "GUILDS_GLOBAL";
constexpr auto LEADERBOARD_CACHE_PREF_LOCAL_GUILDS_SUFFIX = "GUILDS_LOCAL";

// A remembered position with this value counts as none, so the row is treated as a newcomer.
constexpr int Unranked = -1;

// The user's id leads the key, so accounts on one device keep separate boards.
std::string KeyOf(const char* suffix, LeaderboardType type)
{
    return ClientManager::Instance()->User()->Id + LEADERBOARD_CACHE_PREF_KEY_PREFIX + suffix
        + base::ToJson(type).AsString();
}

}  // namespace

void LeaderboardDiff::PositionCache::Describe(base::Type<PositionCache>& type)
{
    type.Field("Position", &PositionCache::Position).Field("PositionChange", &PositionCache::PositionChange);
}

template<class Row>
LeaderboardDiff::Rows LeaderboardDiff::FirstOfEachId(const List<Ptr<Row>>& rows)
{
    Rows firsts;
    for (const Ptr<Row>& row : rows) {
        // Rows that are null, lack an id or repeat an earlier id are left out, so their
        // `PositionChange` is not set here.
        if (row && !row->Id.empty())
            firsts.TryAdd(row->Id, row);
    }
    return firsts;
}

void LeaderboardDiff::GetChangeForUsers(
    bool global, const List<Ptr<UserLeaderboardInfo>>& userLeaderboard, LeaderboardType leaderboardType)
{
    const auto suffix = global ? LEADERBOARD_CACHE_PREF_GLOBAL_USER_SUFFIX : LEADERBOARD_CACHE_PREF_LOCAL_USER_SUFFIX;
    GetChangeForLeaderboard(KeyOf(suffix, leaderboardType), FirstOfEachId(userLeaderboard));
}

void LeaderboardDiff::GetChangeForGuilds(
    bool global, const List<Ptr<GuildsLeaderboardInfo>>& guildsLeaderboard, LeaderboardType leaderboardType)
{
    const auto suffix
        = global ? LEADERBOARD_CACHE_PREF_GLOBAL_GUILDS_SUFFIX : LEADERBOARD_CACHE_PREF_LOCAL_GUILDS_SUFFIX;
    GetChangeForLeaderboard(KeyOf(suffix, leaderboardType), FirstOfEachId(guildsLeaderboard));
}

void LeaderboardDiff::GetChangeForLeaderboard(const std::string& key, const Rows& rows)
{
    // An empty answer must not replace the remembered board.
    if (rows.empty())
        return;

    Board& known = GetLeaderboardCache(key);
    if (std::ranges::none_of(rows.Values(), [&](const auto& row) { return PositionHasChanged(key, *row); })) {
        // Every id is known at this point, since a missing one counts as changed, so `At` finds
        // them all.
        for (const auto& [id, row] : rows)
            row->PositionChange = known.At(id).PositionChange;
        return;
    }

    // Built apart from `known`, because each comparison still reads the old board. One changed
    // place recomputes all rows, so those that stayed put now show 0.
    Board latest;
    for (const auto& [id, row] : rows) {
        SetPositionChange(key, *row);
        latest.Add(id, {row->Position, row->PositionChange});
    }
    known = std::move(latest);
    SaveLeaderboardCache(key);
}

LeaderboardDiff::Board& LeaderboardDiff::GetLeaderboardCache(const std::string& key)
{
    Board& board = _leaderboardCache[key];
    // A board that is still empty is looked up in the preferences again on each call.
    if (!board.empty())
        return board;
    try {
        if (const std::string stored = platform::Preferences::GetString(key); !stored.empty())
            board = base::ParseJson<Board>(stored);
    } catch (const base::JsonError& error) {
        base::LogWarning("The stored positions of a leaderboard are unreadable: {}", error.what());
    }
    return board;
}

bool LeaderboardDiff::PositionHasChanged(const std::string& key, const LeaderboardInfo& row) const
{
    const PositionCache* old = _leaderboardCache.At(key).Find(row.Id);
    return !old || old->Position != row.Position;
}

void LeaderboardDiff::SetPositionChange(const std::string& key, LeaderboardInfo& row) const
{
    const Board& board = _leaderboardCache.At(key);
    const PositionCache* old = board.Find(row.Id);
    // From place 5 to 2 gives 3, a rise; from 2 to 5 gives -3. A newcomer at place 48 of a
    // remembered board of 50 gets 2.
    if (old && old->Position != Unranked)
        row.PositionChange = old->Position - row.Position;
    else  // A newcomer has risen from the foot of the board, if there was one.
        row.PositionChange = board.empty() ? 0 : board.Count() - row.Position;
}

void LeaderboardDiff::SaveLeaderboardCache(const std::string& key) const
{
    platform::Preferences::SetString(key, base::ToJson(_leaderboardCache.At(key)).Write());
    platform::Preferences::Save();
}

}  // namespace UI
