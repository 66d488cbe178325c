/*
 * Declares the component that holds the fetched boards and serves them to its scroll view. Mode
 * and scope select one of four lists, and the scope also selects one of two own rows. Requests
 * fill these through the same accessors that the display reads, so storing and showing cannot pick
 * different lists for the same arguments.
 */
#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/social/leaderboards/leaderboard_diff.h"
#include "ui/screens/social/leaderboards/leaderboards_controller.h"

namespace UI {

class LeaderboardPlayerCell;

/// Lists one board at a time, with the player's own row pinned below. A board is fetched when it is first shown, and
/// kept once it has rows.
class LeaderboardScrollviewController : public Component, public IScrollViewDelegate {
public:
    using LeaderboardMode = LeaderboardsController::LeaderboardMode;

    static void Describe(base::Type<LeaderboardScrollviewController>& type);

    void SetMode(LeaderboardMode mode, bool global, LeaderboardType leaderboardType);

    int CellCount() override;
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    void OnCreated() override;

    // Returns a reference, because answers are assigned through it.
    List<Ptr<UserLeaderboardInfo>>& Users(bool global)
    {
        return global ? _globalUserLeaderboards : _localUserLeaderboards;
    }
    List<Ptr<GuildsLeaderboardInfo>>& Guilds(bool global)
    {
        return global ? _globalGuildsLeaderboard : _localGuildsLeaderboard;
    }
    Ptr<UserLeaderboardInfo>& OwnRow(bool global) { return global ? _GlobalUserInfo : _LocalUserInfo; }

    void RequestUsers(bool global);
    void RequestGuilds(bool global);
    // Takes the mode and scope of the request, to be compared with the current ones.
    void OnAnswered(LeaderboardMode mode, bool global);
    void ShowRows();
    void ShowMessage(const std::string& message, bool visible);
    void SetFixedSlotInfo(bool visible);

    Ref<ScrollView> _ScrollView;
    Ref<SceneObject> _NoLeaderboardInfoMsg;
    Ref<engine::Text> _NoLeaderboardInfoText;
    // Optional; without it the list's padding is never changed.
    Ref<LeaderboardPlayerCell> _UserFixedSlot;

    // Until `SetMode` is called, these defaults point at the empty global user list, so the view
    // gets no cells.
    LeaderboardMode _currentMode = LeaderboardMode::Users;
    bool _global = true;
    LeaderboardType _leaderboardType = LeaderboardType::PVP;
    List<Ptr<UserLeaderboardInfo>> _globalUserLeaderboards;
    List<Ptr<UserLeaderboardInfo>> _localUserLeaderboards;
    List<Ptr<GuildsLeaderboardInfo>> _globalGuildsLeaderboard;
    List<Ptr<GuildsLeaderboardInfo>> _localGuildsLeaderboard;
    Ptr<UserLeaderboardInfo> _GlobalUserInfo;
    Ptr<UserLeaderboardInfo> _LocalUserInfo;
    // Kept with the component, so boards it has loaded need not be read from the preferences
    // again.
    LeaderboardDiff _leaderboardDiff;
    std::string _noGlobalMsg;
    std::string _noLocalMsg;
    std::string _loadingMsg;
    /// The list's own, without room for the pinned row.
    float _bottomPadding = 0;
};

}  // namespace UI
