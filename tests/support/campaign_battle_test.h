#pragma once

#include "app/modes/campaign_mode_config.h"
#include "tests/support/battle_test.h"
#include "tests/support/journey_test.h"

/// For journeys through the first battle of the campaign, in the real game and against the sandbox.
class CampaignBattleTest : public JourneyTest, public BattlePlay {
public:
    /// Goes from the hub straight to the battle, and runs until the lead waits for a card.
    static void EnterBattle();
    /// Runs until the results window is open, and collects a chest on the way.
    static void AwaitResults();
    /// Waits for the map, which is a stand-in, and gives what it was told.
    static Ptr<CampaignModeConfig> LeaveForTheMap();

    template<class Window>
    static bool IsOpen()
    {
        return engine::FindComponent<Window>() != nullptr;
    }
};
