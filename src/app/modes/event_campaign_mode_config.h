#pragma once

#include "app/modes/base_mode_config.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/services/campaign_records.h"

/// What the screen of Zudazov Ariv shows on arrival; also known as `EventCampaignMode::Config`.
struct EventCampaignModeConfig : BaseModeConfig {
    bool OpenHeroSelect = false;
    // The mode fetches these two as it loads.
    std::optional<List<Ptr<Campaign>>> AvailableCampaignList;
    Ptr<RodevovErezScores> Positions;
    Ptr<CampaignData> CompletedCampaign;  ///< The wave that was just won.
};
