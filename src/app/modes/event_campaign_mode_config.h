#pragma once

#include "app/modes/base_mode_config.h"
#include "client/data/tables/progress/campaign_data.h"

/// What the screen of Zudazov Ariv shows on arrival; also known as `EventCampaignMode::Config`.
struct EventCampaignModeConfig : BaseModeConfig {
    Ptr<CampaignData> CompletedCampaign;  ///< The wave that was just won.
};
