/*
 * Builds the data for battle mode from a campaign node and switches to that mode.
 */
#include "app/launcher/node_battle.h"

#include "app/modes/battle_mode.h"

void EnterNodeBattle(const Ptr<CampaignData>& node)
{
    const auto data = New<BattleMode::ModeData>();
    // The battle comes back to the screen that started it.
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    // Read before `SetMode` below, while the current mode is still the caller's.
    data->PrevModeType = modes->CurrentModeType;
    data->PrevModeData = modes->CurrentModeData;
    data->SelectedCampaign = node;
    // A node without a battle keeps the default level and waves.
    if (const auto battle = node->GetBattle()) {
        data->LevelID = battle->SceneID;
        data->Waves = BattleMode::ConstructWaves(battle->Enemies());
    }
    GameModeManager::Instance()->SetMode(GameModeType::BattleMode, data);
}
