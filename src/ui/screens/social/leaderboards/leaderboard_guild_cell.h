#pragma once

#include "client/services/leaderboard_records.h"
#include "ui/screens/social/leaderboards/leaderboard_cell.h"

namespace UI {

/// A guild's row of a board. A tap opens its details.
class LeaderboardGuildCell : public LeaderboardCell {
public:
    static void Describe(base::Type<LeaderboardGuildCell>& type);

    void Init(const Ptr<GuildsLeaderboardInfo>& row);
    void OpenGuildInfoPopup();

private:
    Ref<engine::Image> _GuildIcon;
    Ref<engine::Text> _GuildName;
    Ref<engine::Text> _MembersText;
    Ref<engine::Text> _GuildTrophies;
    std::string _guildId;
};

}  // namespace UI
