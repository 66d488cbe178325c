/*
 * Builds the first battle's mode data by hand and launches it through the campaign manager, then
 * follows the battle to its results and out to the campaign mode.
 */
#include "tests/support/campaign_battle_test.h"

#include "app/modes/battle_mode.h"
#include "client/client_manager.h"
#include "progression/campaign_manager.h"
#include "progression/chests/reward_chest_base.h"
#include "ui/battle/popups/battle_results_popup_controller.h"

void CampaignBattleTest::EnterBattle()
{
    PrepareForBattles(ClientManager::Instance()->Object());

    const auto data = New<BattleMode::ModeData>();
    data->SelectedCampaign = Tables()->Campaign->FindByPK("node_1_1");
    data->LevelID = data->SelectedCampaign->GetBattle()->SceneID;
    data->Waves = BattleMode::ConstructWaves(data->SelectedCampaign->GetBattle()->Enemies());
    // The battle launches from the callback, which holds its own reference to the data in case it
    // runs after this function's locals are gone.
    CampaignManager::Instance()->StartCampaign(
        data->SelectedCampaign, [data](auto, auto) { BattleMode::QuickLaunch(data); });
    WaitForMode(GameModeType::BattleMode);
    AwaitPlayersTurn();
}

void CampaignBattleTest::AwaitResults()
{
    RunUntil([] { return Battle()->BattleState() == BattleStates::RESULTS; });
    // Looked for only once the battle has reached its results, and collected before the wait for
    // the popup.
    if (engine::FindComponent<RewardChestBase>())
        CollectChest();
    RunUntil(IsOpen<UI::BattleResultsPopupController>);
}

Ptr<CampaignModeConfig> CampaignBattleTest::LeaveForTheMap()
{
    WaitForMode(GameModeType::CampaignMode);
    // Nothing of the battle may outlive the change of mode.
    EXPECT_FALSE(Battle() || SceneObject::Find("BattleManager") || engine::FindComponent<ActorController>());
    return GameModeManager::Instance()->CurrentModeData.As<CampaignModeConfig>();
}
