#pragma once

#include "app/modes/base_mode_config.h"

/// What the hub of the live matches shows on arrival; also known as `PVPMode::Config`.
struct PVPModeConfig : BaseModeConfig {
    enum class PVPScreens { MAIN, SELECT_CHAR };

    PVPScreens ScreenToOpen = PVPScreens::MAIN;
    std::string FTE_ID = "fte_pvp";

    // From the match that has just ended. The hub zeroes them once it has shown them.
    int StarsReceived = 0;
    int TrophiesReceived = 0;
};
