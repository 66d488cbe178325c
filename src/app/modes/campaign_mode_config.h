#pragma once

#include "app/modes/base_mode_config.h"
#include "client/data/tables/progress/campaign_data.h"

/// Which map opens, and what it shows on arrival; also known as `CampaignMode::Config`. The map writes into it, so
/// that a mode that returns with it finds the same place.
struct CampaignModeConfig : BaseModeConfig {
    /// Forgets what was meant for one arrival only.
    void Reset()
    {
        CompletedCampaign = nullptr;
        ChapterToLoad = -1;
        DifficultyToLoad = -1;
        CampaignToOpen.clear();
        DialogueID.clear();
    }

    bool UseFader = true;
    // Unless both are given, the world map opens.
    int ChapterToLoad = -1;
    int DifficultyToLoad = -1;

    Ptr<CampaignData> CompletedCampaign;  ///< The node that was just won.
    std::string CampaignToOpen;  ///< The id of a node to select.
    bool NewChapterUnlocked = false;
    bool LastAvailableChapterComplete = false;
    /// The prefix of this mode's tutorial sequences.
    std::string FTE_ID = "fte_campaign";
    /// `CampaignToOpen` goes straight to the choice of hero.
    bool OpenHeroScreen = true;
    /// A story dialogue to show on the world map.
    std::string DialogueID;
};
