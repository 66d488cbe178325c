#pragma once

#include "base/ordered_map.h"
#include "client/services/leaderboard_records.h"
#include "ui/screens/social/leaderboards/leaderboard_type.h"

namespace UI {

/// Works out how far each row of a board has risen, which the server does not tell. The device remembers each board
/// as it was after its last change, so a movement is shown until the next one.
class LeaderboardDiff {
public:
    struct PositionCache {
        static void Describe(base::Type<PositionCache>& type);

        int Position = 0;
        int PositionChange = 0;
    };

    /// These set the rows' `PositionChange`.
    void GetChangeForUsers(
        bool global, const List<Ptr<UserLeaderboardInfo>>& userLeaderboard, LeaderboardType leaderboardType);
    void GetChangeForGuilds(
        bool global, const List<Ptr<GuildsLeaderboardInfo>>& guildsLeaderboard, LeaderboardType leaderboardType);

private:
    /// Both go by the row's id.
    using Rows = OrderedMap<std::string, Ptr<LeaderboardInfo>>;
    using Board = OrderedMap<std::string, PositionCache>;

    template<class Row>
    static Rows FirstOfEachId(const List<Ptr<Row>>& rows);

    void GetChangeForLeaderboard(const std::string& key, const Rows& rows);
    Board& GetLeaderboardCache(const std::string& key);
    bool PositionHasChanged(const std::string& key, const LeaderboardInfo& row) const;
    void SetPositionChange(const std::string& key, LeaderboardInfo& row) const;
    void SaveLeaderboardCache(const std::string& key) const;

    /// By preference key.
    OrderedMap<std::string, Board> _leaderboardCache;
};

}  // namespace UI
