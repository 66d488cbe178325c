#pragma once

#include "app/modes/base_mode_config.h"
#include "battle/flow/fight_type.h"
#include "battle/flow/pvp_info.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/data/tables/store/item_data.h"

/// The opponents who come at once.
struct BattleWave {
    static constexpr int ENEMIES_PER_WAVE = 3;

    List<Ptr<Character>> Enemies;
};

/// What a screen fills in to start a battle; also known as `BattleMode::ModeData`.
class BattleModeData : public BaseModeConfig {
public:
    List<Ptr<Character>> GetAllEnemies() const;
    /// Takes these potions into the battle, beside any that were named before.
    void FormatConsumables(const List<Ptr<ItemData>>& consumables);

    std::string LevelID;
    ::FightType FightType = ::FightType::TYPE_NORMAL;
    List<BattleWave> Waves;
    List<Ptr<Character>> Companions;  ///< An empty entry leaves its position free.
    Ptr<Character> QuickStartOverrideCharacter;  ///< Leads in place of the selected hero.
    Ptr<CampaignData> SelectedCampaign;  ///< Empty in a match against another player.
    List<std::string> HazardIDs;
    std::string FTE_ID = "fte_battle";

    // A match against another player. The slot and the name are the opponent's.
    int Slot = 0;
    std::string Name;
    Ptr<PVPInfo> PvpInfo;
    bool IsFriendlyPVP = false;

    // A wave of Zudazov Ariv.
    bool IsEventBattle = false;
    int CurrentEventBattleWave = 0;
    int TotalEventBattleWaves = 0;
    List<std::string> BattleConsumablesIDs;

    // A rejoined live match, which is replayed in place of the intro.
    bool ShouldApplyPrevGameState = false;
    int PrevGameTurnCount = 0;
    int PrevGameTurnIndex = 0;
    List<Ptr<OutputData>> PrevGameData;
    List<Ptr<QEL::Client::Service::EquippedAbilityData>> PrevEquippedAbilities;
    List<Ptr<QEL::Client::Service::EmpoweredAbilityData>> PrevEmpoweredAbilities;
    List<Ptr<QEL::Client::Service::ActivePropertyData>> PrevActiveProperties;
};
