#pragma once

#include "app/modes/event_campaign_mode_config.h"
#include "app/modes/game_mode.h"

/// Shows the screen of the event Zudazov Ariv, once it has the player's progress.
class EventCampaignMode : public GameMode {
public:
    using Config = EventCampaignModeConfig;

    static void ReturnToHub();

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override {}
    Routine FadeIn() override { return UncoverScreen(); }
    Routine FadeOut() override { return CoverScreen(); }

private:
    void OpenScreen() const;

    Ptr<Config> _config;
};
