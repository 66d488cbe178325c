#pragma once

#include "app/modes/base_mode_config.h"
#include "ui/screens/hub/store/store_filter.h"

#include <string>

/// What the hub shows on arrival; also known as `MainMode::Config`. What happens only once is cleared when it has.
struct MainModeConfig : BaseModeConfig {
    /// The path of a popup to open.
    std::string WindowToLoad;
    bool UseFader = true;
    /// The prefix of the tutorial sequences to try.
    std::string FTE_ID = "fte_hub";
    /// The player has just logged in, and is due the daily reward.
    bool LoggingIn = false;
    /// A story dialogue to show.
    std::string DialogueID;
    bool OpenGacha = false;
    /// A free coin for the gacha screen to claim.
    std::string FreeCoin;
    /// The tab to show when `WindowToLoad` is the store.
    UI::StoreFilter StoreFilter = UI::StoreFilter::Essence;
};
