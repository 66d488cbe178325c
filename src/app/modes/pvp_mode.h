#pragma once

#include "app/modes/game_mode.h"
#include "app/modes/pvp_mode_config.h"
#include "battle/flow/pvp_info.h"

/// The arena's lobby. For as long as it lasts, the selected hero is the one who fights the player's live matches.
class PVPMode : public GameMode {
public:
    using Config = PVPModeConfig;
    using PVPScreens = Config::PVPScreens;
    using PVPInfo = ::PVPInfo;

    static constexpr auto KEY_PLAYER_PREFS_PVP_SELECTED_CHARACTER = "PVP_SELECTED_CHARACTER_PREFS_KEY";

    /// Changes nothing until the player has chosen one.
    static void SelectMatchHero();

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override {}
    Routine FadeIn() override { return UncoverScreen(); }
    Routine FadeOut() override { return CoverScreen(); }

private:
    void StartTutorial() const;

    Ptr<Config> _config;
    Ref<SceneObject> _pvpChestCam;
    std::string _prevSelectedChar;
};
