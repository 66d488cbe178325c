#pragma once

#include "app/modes/base_mode_config.h"

#include <string>

/// What is shown over the book; also known as `BookMode::Config`.
struct BookModeConfig : BaseModeConfig {
    bool UseFader = true;
    /// The path of the HUD's template.
    std::string HudPrefab;
    std::string CamClip = "s_frontend_zanth_book";
    /// The prefix of the tutorial sequences to try.
    std::string FTE_ID = "fte_bookmode";
};
