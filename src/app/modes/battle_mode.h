#pragma once

#include "app/modes/battle_mode_data.h"
#include "app/modes/game_mode.h"
#include "battle/flow/battle_configuration.h"

/// Hosts one battle: it loads the arena and sets the director up, which then decides where the game goes next.
class BattleMode : public GameMode {
public:
    using ModeData = BattleModeData;
    using BattleWave = ::BattleWave;
    using Characters = List<Ptr<Character>>;

    static void QuickLaunch(const Ptr<ModeData>& data);
    static void QuickLaunch(std::string lvl, FightType fightType, int slot, std::string nickname, Characters companions,
        const Characters& enemies);

    /// The battle for a match that was just found. Call it before the match changes the player's trophies.
    static Ptr<ModeData> CreateModeDataFromMatch(const Ptr<MatchFoundResponse>& match, bool training);
    /// Empty unless the record names both the player and an opponent.
    static Ptr<ModeData> CreateModeDataFromServerReplay(const Ptr<MatchReconnectMessage>& replay);
    /// Cuts the list into threes. Empty entries are dropped after that, and so is a wave that has only those.
    static List<BattleWave> ConstructWaves(const Characters& enemies);
    /// What the director needs to fight that battle.
    static Ptr<BattleConfiguration> Configure(const Ptr<ModeData>& data);
    /// Unless there is one already.
    static void CreateBattleManager();
    /// What the lessons of this campaign battle begin with: "fte_battle_02" for node 200 of chapter 0.
    static std::string TutorialPrefix(const CampaignData& node);

    /// Without a `ModeData` it logs an error, and the game goes on to the hub.
    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override;
    Routine FadeIn() override;
    Routine FadeOut() override { return CoverScreen(); }

private:
    void SelectMatchHero() const;
    void ShowLoadingTip() const;
    Routine LoadLevel(std::string lvl);
    void StartTutorial() const;
    void InitBattle() const;

    Ptr<ModeData> _data;
};
