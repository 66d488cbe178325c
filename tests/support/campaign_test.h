#pragma once

#include "app/modes/campaign_mode_config.h"
#include "tests/support/battle_test.h"
#include "tests/support/journey_test.h"

/// Journeys over the campaign's maps.
class CampaignTest : public JourneyTest, public BattlePlay {
public:
    static Ptr<CampaignData> Row(std::string_view nodeId);
    /// The name of the node's object, and that of its button.
    static std::string NodeName(std::string_view nodeId);
    static std::string NodeButton(std::string_view nodeId) { return NodeName(nodeId) + "/NodeButton"; }

    /// Gives the player these stars at every node that comes before that one in the table, and none of their rewards.
    void SkipTo(std::string_view nodeId, int stars = 3);
    /// Grants a reward key, and brings the caches up to date.
    void Give(std::string key, int quantity);
    static int Held(std::string_view itemId);

    /// Switches to the campaign from any mode.
    static void OpenMap(const Ptr<CampaignModeConfig>& config = New<CampaignModeConfig>());
    static void OpenChapter(int chapter);
    /// Pans to the node, and taps it.
    static void TapNode(std::string_view nodeId);
    /// Taps through dialogues, chests, reveals and results, until that object can be tapped.
    static void TapThroughTo(std::string_view name);
    /// Waits for an alert, and takes its first way out.
    static void DismissAlert();

    /// From the hub: opens the map of node 1_4 (the first whose win brings a card) to a player who has just reached
    /// it, taps it and Fight, and runs until the player's first turn. Fails the test if the turn does not come.
    void FightNode14();
    /// Hands the battle to the AI, and clears each wave of opponents, until it is won.
    static bool WinTheBattle();
};
