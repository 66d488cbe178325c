/*
 * Declares the versus window that the battle flow drives through IPVPVSWindow. The two player
 * halves are components of their own; this class keeps the clips, the callout and the effect.
 */
#pragma once

#include "battle/flow/i_pvp_vs_window.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class ClipPlayer;
class Text;
}

namespace UI {

class FXUIController;
class PVPVSPlayerController;

/// Sets the two players of a match against each other while the battle's intro runs, and tells who moves first.
class PVPVSController : public WindowController, public IPVPVSWindow {
public:
    // These two names are handed to the effect controller, one for moving first and one for moving
    // second.
    static constexpr char EC_YOUR_TURN[] = "ec_ui_pvp_coin_your_turn_default";
    static constexpr char EC_OPPONENT_TURN[] = "ec_ui_pvp_coin_opponent_turn_default";
    // The intro and outro are played on _VSAnimation and the callout on _TurnCalloutAnimation, so
    // each player needs clips of these names.
    static constexpr char CLIP_PVP_INTRO[] = "PvPIntro";
    static constexpr char CLIP_PVP_OUTRO[] = "PvPOutro";
    static constexpr char CLIP_TURN_CALLOUT[] = "PvPTurnCallout";

    static void Describe(base::Type<PVPVSController>& type);

    void Init(const Ptr<BattleModeData>& data) override;
    void Intro() override;
    // Returns at once; the callback comes only after both closing clips have ended.
    void OnBattleReadyToStart(std::function<void()> onAnimationDone) override;

private:
    void SetUpCallout(bool movesFirst);
    Routine AnnounceAndClose(std::function<void()> onAnimationDone);

    Ref<PVPVSPlayerController> _VSPlayer;
    Ref<PVPVSPlayerController> _VSOpponent;
    Ref<engine::ClipPlayer> _VSAnimation;
    Ref<engine::Text> _TurnCalloutText;
    Ref<engine::ClipPlayer> _TurnCalloutAnimation;
    Ref<FXUIController> _FXController;
};

}  // namespace UI
