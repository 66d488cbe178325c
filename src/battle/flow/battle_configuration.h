#pragma once

#include "battle/flow/character_placement.h"
#include "battle/flow/fight_type.h"

class BattleModeData;
class OutputData;

namespace QEL::Client::Gamedata {
struct CampaignData;
}

/// Who fights whom, and where. The battle mode fills it in for `BattleManager::Init`.
struct BattleConfiguration {
    using Placements = List<Ptr<CharacterPlacement>>;

    bool LoadPrevGameData() const { return !PrevGameData.IsEmpty() || CurrentTurnCount > 0; }

    Placements GetEnemyPlacementsByWave(int wave) const
    {
        return OpponentLayout.FindAll([wave](const auto& placement) { return placement->WaveIndex == wave; });
    }

    Placements PlayerLayout;
    Placements OpponentLayout;  ///< Of every wave.
    FightType fightType = FightType::TYPE_NORMAL;
    /// The opponent's slot in a live match. Unless it is 0, the opponent is built first and moves first.
    int slot = 0;
    int WaveCount = 1;
    Ptr<QEL::Client::Gamedata::CampaignData> Campaign;  ///< Empty in a match against another player.
    std::string LevelID;
    Ptr<BattleModeData> ModeData;

    // Where a rejoined live match stood.
    int CurrentTurnCount = 0;
    int CurrentTurnIndex = -1;
    List<Ptr<OutputData>> PrevGameData;
};
