/*
 * Declares the window through which the battle flow shows the result of a match, by way of the
 * IPVPPostBattleWindow interface. Describe binds the Ref fields and the two click handlers by
 * name, and Init fills the fields from the results.
 */
#pragma once

#include "battle/flow/i_pvp_post_battle_window.h"
#include "battle/flow/pvp_results_config.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}

namespace UI {

class ButtonBaseController;
class PVPPostBattlePlayerWidget;

/// Tells how a match has ended: both players' stars, then the trophies, then the chest.
class PVPPostBattleController : public WindowController, public IPVPPostBattleWindow {
public:
    using PVPResultsConfig = ::PVPResultsConfig;

    static void Describe(base::Type<PVPPostBattleController>& type);

    void Init(const Ptr<PVPResultsConfig>& resultsConfig) override;
    void OnClickContinue();
    void OnClickViewReplay();

private:
    void ShowTrophies(int delta);
    /// False when the match has brought no chest.
    bool SetUpRewardChest(const PVPMatchCompleteResponse& matchResponse);
    // Relies on Init having filled both player widgets, whose stars it animates first.
    Routine ShowResults();
    // Finishes once the widget reports that its stars are done; needs nothing from the window but
    // the widget passed in.
    static Routine RevealStars(Ref<PVPPostBattlePlayerWidget> player);

    Ref<engine::Text> _ReceivedTrophies;
    Ref<engine::Text> _ReceivedEssence;
    Ref<PVPPostBattlePlayerWidget> _PlayerWidget;
    Ref<PVPPostBattlePlayerWidget> _OpponentWidget;
    Ref<SceneObject> _RewardGroup;
    Ref<engine::Image> _RewardChest;
    Ref<SceneObject> _ChestGlow;
    Ref<engine::Text> _ChestName;
    Ref<engine::Text> _LeagueText;
    Ref<ButtonBaseController> _ContinueButton;
    Ref<engine::Image> _Background;
    Ref<engine::ClipPlayer> _TrophyAnimation;
    Ref<engine::ClipPlayer> _ChestAnimation;
    Ref<engine::Text> _CannotLoseText;
    Ref<SceneObject> _DecidedText;
    Ref<SceneObject> _ViewReplayButton;
    // Held from Init until the player continues.
    int _starsReceived = 0;
    // Never negative: a loss is held as 0, though the text shows it.
    int _trophiesReceived = 0;
};

}  // namespace UI
