#pragma once

#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/hub/store/store_filter.h"

class ReplayKitGroupController;

namespace engine {
class ClipPlayer;
class Image;
class RectTransform;
class Text;
}

namespace QEL::Client::Model {
class Character;
class UserStat;
}

namespace UI {

class FXUIOriginController;
class HubContainerController;
class ProgressBarWidgetController;
class TimerWidgetController;
class WorldHUDBottomBarController;
class WorldHUDSideBarController;

/// The player's name, level, energy and currencies, above the hub and the maps. The hub's buttons open and close with
/// it. Its template may leave out any part.
class GlobalTopBarController : public WindowController, public ITopBar {
public:
    static void Describe(base::Type<GlobalTopBarController>& type);

    /// Opens whichever of the bars is not open yet, and refreshes them.
    static Ref<GlobalTopBarController> OpenTopBar(std::string_view templatePath);
    /// Empty while it is closed.
    static Ref<GlobalTopBarController> TopBar() { return _topBar; }
    static void CloseTopBar();
    static void ToggleTopBar(bool on, bool includeHub);
    static void EnableBackButton(bool enable);

    void Refresh() override;
    /// While it is off, the counters keep what they show.
    void ToggleUpdateUserStats(bool update) { _updateUserStats = update; }
    /// Has the counters count to their new values.
    void OnStatsUpdated();
    void OnHeroSelected(const std::string& id);

    /// These two belong to the footer of the older layout.
    void ToggleHubButton(bool on);
    void ToggleGachaButton(bool on);
    void ToggleChapterButtons(bool on);

    /// The mode adds its own listener to `BackButton`.
    void OnBackButton() {}
    void OnClickPlusGems() { Buy(StoreFilter::Vault); }
    void OnClickPlusEssences() { Buy(StoreFilter::Essence); }
    void OnClickPlusEnergy();
    void OnTapEnergy();
    void OnTapEmeralds();
    void OnTapEssences();
    /// The portrait leads to the options.
    void OnSelectCharacter();
    void OnClickReplayKit();

    Ref<engine::Button> BackButton;
    Ref<engine::Text> PlayerNameLabel;
    Ref<engine::Text> XPProgressionLabel;
    Ref<engine::Text> TeamLevelLabel;
    Ref<engine::Text> EnergyLabel;
    Ref<engine::Text> PVPEnergyLabel;
    Ref<engine::Text> PremiumLabel;
    Ref<engine::Text> SoftCurrencyLabel;
    Ref<engine::Text> PrismCurrencyLabel;
    Ref<engine::Image> PlayerPortraitImage;
    Ref<ProgressBarWidgetController> PlayerXPBar;
    /// Has the clips "GlobalTopBarIntro" and "GlobalTopBarOutro".
    Ref<engine::ClipPlayer> anim;
    Ref<engine::RectTransform> StatsGroup;
    Ref<ReplayKitGroupController> ReplayKitGroup;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    using UserStat = QEL::Client::Model::UserStat;

    static void OpenHubButtons();
    static void OpenOlderBars();
    static void Buy(StoreFilter filter);

    void CloseBars() override { CloseTopBar(); }
    void ToggleBars(bool on, bool includeHub) override { ToggleTopBar(on, includeHub); }
    void FlyToCounter(FXFlyingType type) override;
    List<Ref<SceneObject>> CounterPlates() const override;

    Routine RefreshAnimated();
    void ShowPlayer();
    void ShowLevel(const UserStat& stat);
    Routine GrowLevel(std::string text, float ratio);
    void ShowCounters(const UserStat& stat);
    void ShowCount(const Ref<engine::Text>& label, const std::string& text) const;
    void AwaitNextEnergyPoint(const UserStat& stat);
    void ShowPortrait();

    static inline Ref<GlobalTopBarController> _topBar;
    static inline Ref<WorldHUDSideBarController> _sideBar;
    static inline Ref<WorldHUDBottomBarController> _bottomBar;
    static inline Ref<HubContainerController> _hubContainer;
    /// The counters wait for what is flying to them.
    static inline bool _playingFlyFX = false;

    Ptr<QEL::Client::Model::Character> _selectedCharacter;
    Ref<TimerWidgetController> _timerWidget;
    Ref<FXUIOriginController> _fxOriginCenter;
    RoutineHandle _levelGrowth;
    bool _animateStats = false;
    float _textAnimTime = 1;
    bool _updateUserStats = true;
};

}  // namespace UI

using UI::GlobalTopBarController;
