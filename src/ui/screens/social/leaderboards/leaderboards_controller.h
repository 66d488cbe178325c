#pragma once

#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/social/leaderboards/leaderboard_type.h"

namespace engine {
class Text;
}

namespace UI {

class LeaderboardScrollviewController;

/// The window of a contest's boards: its title, its tabs and the switch between the global and the local board.
class LeaderboardsController : public WindowController {
public:
    enum class LeaderboardMode { Users, Friends, Guilds };
    enum class LeaderboardFilter { GLOBAL, LOCAL };

    static void Describe(base::Type<LeaderboardsController>& type);

    /// Before the window's first frame.
    void SetLeaderboardType(LeaderboardType type) { _leaderboardType = type; }

    void OnClickGlobal() { SetFilter(LeaderboardFilter::GLOBAL); }
    void OnClickLocal() { SetFilter(LeaderboardFilter::LOCAL); }
    /// Takes the number of a `LeaderboardMode`.
    void OnTabButtonClick(int modeToToggle);

private:
    void OnStarted() override;
    void SetFilter(LeaderboardFilter filter);
    void SetPopupView();
    void SetTopButtonStates();
    void ShowBoard();
    std::string Title() const;
    bool IsGlobal() const { return _currentLeaderboardFilter == LeaderboardFilter::GLOBAL; }
    Ref<ButtonBaseController> CurrentTab() const;

    Ref<engine::Text> _PopupTitleText;
    Ref<SceneObject> _TopBarTabsGroup;
    Ref<ButtonBaseController> _GlobalButton;
    Ref<ButtonBaseController> _LocalButton;
    Ref<LeaderboardScrollviewController> _LeaderboardScrollview;
    /// One for each mode, in their order.
    List<Ref<ButtonBaseController>> _LeaderboardTabButtons;
    LeaderboardMode _currentLeaderboardMode = LeaderboardMode::Users;
    LeaderboardFilter _currentLeaderboardFilter = LeaderboardFilter::GLOBAL;
    LeaderboardType _leaderboardType = LeaderboardType::PVP;
};

}  // namespace UI
