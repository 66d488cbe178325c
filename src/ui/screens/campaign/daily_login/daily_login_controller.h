#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/campaign/daily_login/daily_login_cell_controller.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;
class FXUIController;
class LoginBonusCellController;
class TimerWidgetController;

/// The month's login calendar. The server grants a day's rewards as it counts the login, so the claim only shows them.
class DailyLoginController : public WindowController, public IScrollViewDelegate {
public:
    /// The user's id follows it.
    static constexpr auto USER_PREFS_DAILY_LOGIN_LAST_SEEN_KEY = "USER_PREFS_DAILY_LOGIN_LAST_SEEN_KEY";

    static void Describe(base::Type<DailyLoginController>& type);

    void Init(bool openDailyMessageOnClose) { _openDailyMessageOnClose = openDailyMessageOnClose; }
    /// Also marks today as seen, so only the first of a day finds it claimable.
    void Refresh() override;
    void OnClaimReward();
    /// Ticks off today first, if that is still to do.
    void Close();
    void OnClickBonusLoginInfo();
    /// Asks the server for the day that has just begun.
    void UpdateRewards();
    void PlayLoginBonusAnimation();

    int CellCount() override { return _cellConfigs.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<engine::Text> TitleText;
    Ref<ScrollView> RewardsScrollView;
    Ref<TimerWidgetController> TimerWidget;
    Ref<SceneObject> ClaimLayer;
    Ref<ButtonBaseController> ClaimButton;
    Ref<ButtonBaseController> CloseButton;
    Ref<LoginBonusCellController> LoginBonusItem;
    Ref<FXUIController> BonusSwapFXController;
    Ref<FXUIController> BonusClaimFXController;
    Ref<FXUIController> DailyCellClaimFXController;
    Ref<SceneObject> NoBonusRewardsText;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void ShowTitleAndCountdown();
    void FillCalendar();
    void ShowBonus();
    void CollectTodaysRewards();
    void OnNewDay();

    bool IsBonusClaimable() const;
    void PlayClaimAnimation(Action onComplete);
    /// Blocks input until the effect has ended.
    void AwaitEffect(const Ref<FXUIController>& effect, Action onComplete);
    void OnEffectEnded();
    void Reveal();
    void OnRevealed();
    void Leave();

    List<DailyLoginCellController::Config> _cellConfigs;
    List<Ptr<IConsumable>> _rewards;
    Ref<DailyLoginCellController> _currentClaimableCell;
    /// Set while input is blocked.
    Action _afterEffect;
    int _currentLoginDay = -1;
    int _totalLoginDays = -1;
    bool _showClaimable = false;
    bool _openDailyMessageOnClose = true;
};

}  // namespace UI

using UI::DailyLoginController;
