#pragma once

#include "app/modes/base_mode_config.h"
#include "app/modes/game_mode.h"

/// The hub, from which every other area is reached.
class MainMode : public GameMode {
public:
    struct Config : BaseModeConfig {
        /// The path of a window to open on entry.
        std::string WindowToLoad;
        bool UseFader = true;
        /// The prefix of the tutorial sequences to try on entry.
        std::string FTE_ID = "fte_hub";
        /// The player has just logged in.
        bool LoggingIn = false;
        /// A story dialogue to show on entry.
        std::string DialogueID;
        bool OpenGacha = false;
        /// A free coin for the gacha screen to claim.
        std::string FreeCoin;
    };

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override;
    Routine FadeIn() override { return UncoverScreen(); }
    Routine FadeOut() override { return CoverScreen(); }
};
