#pragma once

#include "client/services/leaderboard_records.h"
#include "ui/screens/social/leaderboards/leaderboard_cell.h"

namespace UI {

class GuildPlayerInfoWidget;

/// A player's row of a board. A tap opens the profile.
class LeaderboardPlayerCell : public LeaderboardCell {
public:
    static void Describe(base::Type<LeaderboardPlayerCell>& type);

    void Init(const Ptr<UserLeaderboardInfo>& row);
    void OnClickUser();

private:
    Ref<GuildPlayerInfoWidget> _PlayerInfoWidget;
    Ref<engine::Text> _LevelText;
    /// Only the event's rows have these two.
    Ref<engine::Text> _WaveText;
    Ref<engine::Text> _EventTimeText;
    std::string _username;
};

}  // namespace UI
