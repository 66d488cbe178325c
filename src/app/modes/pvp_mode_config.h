#pragma once

#include "app/modes/base_mode_config.h"

/// What the hub of the live matches shows on arrival; also known as `PVPMode::Config`.
struct PVPModeConfig : BaseModeConfig {
    // From the match that has just ended.
    int StarsReceived = 0;
    int TrophiesReceived = 0;
};
