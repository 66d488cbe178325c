#include "app/launcher/node_battle.h"

#include "app/modes/battle_mode.h"

void EnterNodeBattle(const Ptr<CampaignData>& node)
{
    const auto data = New<BattleMode::ModeData>();
    data->SelectedCampaign = node;
    if (const auto battle = node->GetBattle()) {
        data->LevelID = battle->SceneID;
        data->Waves = BattleMode::ConstructWaves(battle->Enemies());
    }
    GameModeManager::Instance()->SetMode(GameModeType::BattleMode, data);
}
