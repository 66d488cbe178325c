#pragma once

#include "app/modes/base_mode_config.h"
#include "client/data/tables/progress/campaign_data.h"

/// Which map opens, and what it shows on arrival; also known as `CampaignMode::Config`.
struct CampaignModeConfig : BaseModeConfig {
    // Unless both are given, the world map opens.
    int ChapterToLoad = -1;
    int DifficultyToLoad = -1;

    Ptr<CampaignData> CompletedCampaign;  ///< The node that was just won.
    bool NewChapterUnlocked = false;
    bool LastAvailableChapterComplete = false;
};
