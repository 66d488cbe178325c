/*
 * Prepares a player's campaign progress and belongings in the sandbox, then plays the maps through
 * the interface. Changes made on the server do not reach the client by themselves, so the methods
 * that make them fetch the affected data again and wait for it. They belong before the map is
 * opened, as the node 1_4 journey does it.
 */
#include "tests/support/campaign_test.h"

#include "client/client_manager.h"
#include "client/services/user_service.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "sandbox/campaign_progress.h"
#include "tests/support/answer.h"
#include "ui/screens/campaign/map/map_camera_controller.h"

Ptr<CampaignData> CampaignTest::Row(std::string_view nodeId)
{
    return Tables()->Campaign->FindByPK(nodeId);
}

std::string CampaignTest::NodeName(std::string_view nodeId)
{
    // The id must be in the table, for the row is used unchecked.
    return fmt::format("{} - {}", nodeId, Row(nodeId)->NodeType);
}

void CampaignTest::SkipTo(std::string_view nodeId, int stars)
{
    OnServer([&](sandbox::Call& call) {
        sandbox::CampaignProgress progress(call);
        // Relies on the table's order and stops before the named node, so that one stays
        // unfinished. An id that is not in the table completes every row.
        for (const base::Json& row : call.Data().Rows("campaign")) {
            if (row["id"].AsString() == nodeId)
                break;
            progress.Complete(row, stars);
        }
    });
    Answer<List<Ptr<Campaign>>> progress;
    CampaignManager::Instance()->GetOverallProgress(progress.Done());
    progress.Wait();
}

void CampaignTest::Give(std::string key, int quantity)
{
    OnServer([&](sandbox::Call& call) { call.Me().Grant(key, quantity); });
    Answer<> stat;
    Answer<List<Ptr<Character>>> heroes;
    Answer<Ptr<Inventory>> inventory;
    // All three requests are started before the first wait, so they can run side by side.
    ClientManager::Instance()->UserService()->GetUserStat(stat.Done());
    CharacterManager::Instance()->GetCharacters(heroes.Done());
    InventoryManager::Instance()->GetInventory(inventory.Done());
    stat.Wait();
    heroes.Wait();
    inventory.Wait();
}

int CampaignTest::Held(std::string_view itemId)
{
    return InventoryManager::Instance()->Inventory()->GetItemQuantity(itemId);
}

void CampaignTest::OpenMap(const Ptr<CampaignModeConfig>& config)
{
    GameModeManager::Instance()->SetMode(GameModeType::CampaignMode, config, {}, true);
    // When the campaign is already the current mode, waiting for the mode alone could succeed
    // before the switch has begun.
    RunUntil([] { return GameModeManager::Instance()->IsBusy(); });
    WaitForMode(GameModeType::CampaignMode);
}

void CampaignTest::OpenChapter(int chapter)
{
    const auto config = New<CampaignModeConfig>();
    config->ChapterToLoad = chapter;
    config->DifficultyToLoad = 1;
    OpenMap(config);
}

void CampaignTest::TapNode(std::string_view nodeId)
{
    engine::FindComponent<CampaignMap::MapCameraController>()->FocusOn(SceneObject::Find(NodeName(nodeId))->Position());
    // Gives the camera time to bring the node into place before its button is tapped.
    RunFor(0.5);
    Tap(NodeButton(nodeId));
}

void CampaignTest::TapThroughTo(std::string_view name)
{
    constexpr int MostTaps = 100;
    // The bound keeps a screen that never yields from hanging the test: 100 rounds of 0.4 seconds
    // are 40 seconds of play. The first tappable entry of the list wins, so skipping goes before
    // continuing.
    for (int taps = 0; taps < MostTaps && !IsTappable(name); ++taps) {
        const char* const ways[] = {"SkipButton", "SkipAllButton", "ContinueButton", "Continue", "Next", "Veil"};
        if (const auto way = std::ranges::find_if(ways, IsTappable); way != std::end(ways))
            Driver::Tap(*way);
        RunFor(0.4);
    }
    WaitUntilTappable(name, 1);
}

void CampaignTest::DismissAlert()
{
    Tap("Buttons/First");
    WaitUntilGone("Buttons/First");
}

void CampaignTest::FightNode14()
{
    Give("xp", 50);
    SkipTo("node_1_4");
    OpenChapter(1);
    TapNode("node_1_4");
    Tap("NextButton");
    Tap("FightButton");
    ASSERT_TRUE(AwaitPlayersTurn());
}

bool CampaignTest::WinTheBattle()
{
    Ally()->SetAI(true);
    // Wave after wave.
    return RunUntil(
        [] {
            // Checked anew on each poll, so opponents of a later wave fall once its own fight
            // phase begins.
            if (Battle()->BattlePhase() == BattlePhases::FIGHT)
                KillAll(BattleManager::OPPONENT_TAG);
            return Battle()->BattlePhase() == BattlePhases::OUTRO_VICTORY;
        },
        600);
}
