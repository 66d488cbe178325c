#pragma once

#include "app/modes/campaign_mode_config.h"
#include "app/modes/game_mode.h"

/// Hosts the campaign's maps, which decide where the game goes next.
class CampaignMode : public GameMode {
public:
    using Config = CampaignModeConfig;

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override {}
    Routine FadeIn() override;
    Routine FadeOut() override;
};
