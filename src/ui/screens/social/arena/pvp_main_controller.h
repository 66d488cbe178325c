#pragma once

#include "ui/framework/windows/window_controller.h"

struct PVPModeConfig;

namespace engine {
class Image;
class Text;
}

namespace QEL::Client::Model {
struct PVPSeasonInfo;
}

namespace UI {

class FXUIDestinationController;
class FXUIOriginController;
class GlobalTopBarController;
class PVPChestsDisplayController;
class PVPPlayerInfoController;
class PVPStarChestController;
class TimerWidgetController;

/// The arena's lobby: the player's standing, the season, the chests, and the way into a match.
class PVPMainController : public WindowController {
public:
    static void Describe(base::Type<PVPMainController>& type);
    /// As the server last told it; none before.
    static Ptr<QEL::Client::Model::PVPSeasonInfo> SeasonInfo();

    /// `RefreshChests` must follow.
    void Init(const Ptr<PVPModeConfig>& config);
    void Refresh() override;
    /// Takes in the last match's winnings without flying them in.
    void RefreshImmediate();
    void RefreshChests();

    void OpenNameSelectScreen();
    void OnUsernameConfirmed(const std::string& username);
    void PlayLeagueUpAnim(Action callback);
    void PlayLeagueDownAnim(Action callback);
    void PlayStarAndTrophyFX();
    void ShowBattleSearch();
    /// The search has ended without a battle.
    void OnCancel();

    void OnClickBattle();
    void OnClickPractice();
    void OnClickRankings();
    void OnClickHistory();
    void OnClickPrizes();
    void OnClickGuilds();
    void OnClickLeagueBanner();
    void OnClickInfo();
    void OnClickNameSelect() {}
    void OnClickZanthTV() {}
    void QuitPVP();

protected:
    void Tick() override;
    void OnDestroyed() override;

private:
    /// False when the player is still in the same league.
    bool ShowLeagueChange();
    /// Shows the counts from before the match, for the flying icons to add to.
    void HoldBackWinnings();
    void ShowPlayer();
    void ShowSeason();
    void AwaitSeasonEnd();
    void OnSeasonEnded();
    void OpenSearch(bool training);
    Routine FlyStars();
    Routine FlyTrophies();

    Ref<PVPPlayerInfoController> _PlayerInfoWidget;
    Ref<engine::Text> _PlayerLeagueText;
    Ref<engine::Image> _PlayerLeagueImage;
    Ref<PVPChestsDisplayController> _ChestSlotsController;
    Ref<PVPStarChestController> _StarChestController;
    Ref<SceneObject> _BattleButton;
    Ref<engine::Image> _GuildsButtonIcon;
    Ref<engine::Text> _WinStreakText;
    Ref<FXUIOriginController> _FlyFXOrigin;
    Ref<FXUIDestinationController> _TrophiesFlyFX;
    Ref<FXUIDestinationController> _StarChestFlyFX;
    Ref<GlobalTopBarController> _TopBar;
    Ref<engine::Text> _SeasonText;
    Ref<TimerWidgetController> _SeasonTimer;
    Ref<engine::Text> _SoloRank;
    Ref<engine::Text> _GuildRank;

    Ptr<PVPModeConfig> _config;
    bool _starFxPlaying = false;
    bool _trophyFxPlaying = false;
};

}  // namespace UI
