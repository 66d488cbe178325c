#pragma once

#include "client/services/leaderboard_records.h"
#include "client/services/user_records.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// A member's row of a guild, or a player's row of the player search. A tap opens the player's profile.
class GuildMemberCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<GuildMemberCellController>& type);

    void Init(const Ptr<GuildLeaderboard>& member, const std::string& iconId);
    void Init(const Ptr<SearchedUser>& user);
    void SetIcon(const std::string& iconId);
    void OnClickUser();

    Ref<SceneObject> SelectedBg;
    Ref<engine::Image> GuildIcon;
    Ref<engine::Text> Rank;
    Ref<engine::Text> MemberStatus;
    Ref<engine::Text> MemberLevel;
    Ref<engine::Text> DonationCount;
    Ref<engine::Text> TrophyCount;
    Ref<engine::Text> MemberName;
    Ref<engine::Text> GuildName;
    Ref<engine::Text> Might;
    Ref<engine::Image> LeagueIcon;

private:
    std::string _userNickname;
};

}  // namespace UI
