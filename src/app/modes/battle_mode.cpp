/*
 * Turns a description of a battle into a running one. Screens, found matches and server records
 * all end up as a `ModeData`, which `OnLoad` reads once and the later steps share through `_data`.
 * Loading goes from hero and tip through the scene and the `BattleManager` to `InitBattle`, which
 * passes on the result of `Configure`. `FadeIn` then starts the intro, unless earlier turns were
 * replayed, and `OnUnload` cleans up the manager, which outlives the scene.
 */
#include "app/modes/battle_mode.h"

#include "app/modes/pvp_mode.h"
#include "app/setup.h"
#include "base/log.h"
#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/level_info_list.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/localization_data.h"
#include "engine/scene/random.h"
#include "fx/core/fx_manager.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/windows_manager.h"

REGISTER_TYPE(BattleMode);

namespace {

constexpr char AudioBank[] = "battle";
/// What the set-up has started to play is over by then, unheard.
constexpr float SettleTime = 1;
constexpr float UnloadTime = 1;
/// The nodes of a chapter are numbered in hundreds.
constexpr int NodeStep = 100;

/// Empty when no text has that prefix.
std::string DrawTip(const std::string& prefix)
{
    const auto tips
        = Tables()->Localization->Items.FindAll([&](const auto& row) { return row->ID.starts_with(prefix); });
    // Every id starts with an empty prefix, so without the first check an empty prefix would draw
    // from all texts of the game.
    return prefix.empty() || tips.IsEmpty() ? "" : tips[engine::Random::Range(0, tips.Count())]->ID;
}

void PreloadVersusScreen()
{
    for (const char* coin : {"ec_ui_pvp_coin_your_turn_default", "ec_ui_pvp_coin_opponent_turn_default"})
        FXManager::Instance()->PreloadFX(coin, AssetStorage::TEMPORARY);
    UIManager::LoadPrefab(ConstantsManager::CM::PVP_VS_SCREEN_TEMPLATE, false);
}

// The index in the list becomes the position, so a team of {A, empty, B} stands at 0 and 2, with
// position 1 left free.
void Place(const BattleMode::Characters& team, int wave, BattleConfiguration::Placements& layout)
{
    for (int position = 0; position < team.Count(); ++position) {
        if (team[position])
            layout.Add(New<CharacterPlacement>(position, team[position], wave));
    }
}

}  // namespace

void BattleMode::QuickLaunch(const Ptr<ModeData>& data)
{
    GameModeManager::Instance()->SetMode(GameModeType::BattleMode, data, {}, false);
}

void BattleMode::QuickLaunch(std::string lvl, FightType fightType, int slot, std::string nickname,
    Characters companions, const Characters& enemies)
{
    // Fields not set here keep their defaults, so such a battle has no campaign node and no
    // `PvpInfo`.
    const auto data = New<ModeData>();
    data->LevelID = std::move(lvl);
    data->FightType = fightType;
    data->Slot = slot;
    data->Name = std::move(nickname);
    data->Companions = std::move(companions);
    data->Waves = ConstructWaves(enemies);
    QuickLaunch(data);
}

Ptr<BattleMode::ModeData> BattleMode::CreateModeDataFromMatch(const Ptr<MatchFoundResponse>& match, bool training)
{
    const FightType ranked = match->IsAsync ? FightType::TYPE_PVP_ASYNC : FightType::TYPE_PVP;
    const Ptr<UserStat> stat = ClientManager::Instance()->UserStat();

    const auto data = New<ModeData>();
    // Entry 0 is passed over, because `Configure` puts the leader in front of the companions. The
    // loop ends at the limit or where the list does, whichever comes first.
    for (int i = 1; i <= BattleManager::MAX_COMPANIONS && match->pchars.HasIndex(i); ++i)
        data->Companions.Add(match->pchars[i]);
    data->LevelID = match->venue;
    // Training wins over the kind of match, so an asynchronous training match is still
    // `TYPE_PVP_TRAINING`.
    data->FightType = training ? FightType::TYPE_PVP_TRAINING : ranked;
    data->Slot = match->opponent->slot;
    data->Name = match->opponent->Nickname;
    data->Waves = ConstructWaves(match->opponent->characters);
    data->PvpInfo = New<PVPInfo>(PVPInfo{match->opponent, stat->Trophies, stat->SoftCurrency});
    return data;
}

Ptr<BattleMode::ModeData> BattleMode::CreateModeDataFromServerReplay(const Ptr<MatchReconnectMessage>& replay)
{
    Ptr<PlayerInfo> player;
    Ptr<PlayerInfo> opponent;
    for (const Ptr<PlayerInfo>& info : replay->Players) {
        // The two sides are told apart by nickname alone: the entry with the user's own name is
        // the player, and any other is the opponent.
        if (info)
            (info->Nickname == ClientManager::Instance()->User()->Nickname ? player : opponent) = info;
    }
    if (!player || !opponent)
        return {};

    const auto data = New<ModeData>();
    for (int i = 1; i < player->characters.Count(); ++i) {
        if (player->characters[i])
            data->Companions.Add(player->characters[i]);
    }
    data->LevelID = replay->Venue;
    data->FightType = replay->AsyncMatch ? FightType::TYPE_PVP_ASYNC : FightType::TYPE_PVP;
    data->Slot = opponent->slot;
    data->Name = opponent->Nickname;
    data->Waves = ConstructWaves(opponent->characters);
    // The plates and the results name the opponent from it. The match is not counted yet, so the trophies and essence
    // are still those from before it.
    const Ptr<UserStat> stat = ClientManager::Instance()->UserStat();
    data->PvpInfo = New<PVPInfo>(PVPInfo{opponent, stat->Trophies, stat->SoftCurrency});

    // This flag makes `OnLoad` apply the recorded turns and keeps `FadeIn` from starting the
    // intro.
    data->ShouldApplyPrevGameState = true;
    data->PrevGameTurnCount = replay->LastTurnCount;
    data->PrevGameTurnIndex = replay->LastTurnIndex;
    data->PrevGameData = replay->Turns;
    data->PrevEquippedAbilities = replay->EquippedAbilities;
    data->PrevEmpoweredAbilities = replay->EmpoweredAbilities;
    data->PrevActiveProperties = replay->ActiveProperties;
    return data;
}

List<BattleWave> BattleMode::ConstructWaves(const Characters& enemies)
{
    List<BattleWave> waves;
    for (int i = 0; i < enemies.Count(); ++i) {
        // Seven enemies give waves of 3, 3 and 1. Empty entries count towards the cut, so {A,
        // empty, B, C} becomes {A, B} and {C}. Index 0 opens a wave, so `back()` below has one to
        // return.
        if (i % BattleWave::ENEMIES_PER_WAVE == 0)
            waves.Add({});
        if (enemies[i])
            waves.back().Enemies.Add(enemies[i]);
    }
    // Done last, because removing waves inside the loop would upset the filling of `back()`.
    waves.RemoveAll([](const BattleWave& wave) { return wave.Enemies.IsEmpty(); });
    return waves;
}

Ptr<BattleConfiguration> BattleMode::Configure(const Ptr<ModeData>& data)
{
    const auto config = New<BattleConfiguration>();
    const Ptr<Character> standIn = data->QuickStartOverrideCharacter;
    Characters team{standIn ? standIn : CharacterManager::Instance()->SelectedCharacter()};
    team.AddRange(data->Companions);
    Place(team, 0, config->PlayerLayout);
    // The number of the wave goes into each placement, so the opponents of all waves share one
    // layout.
    for (int wave = 0; wave < data->Waves.Count(); ++wave)
        Place(data->Waves[wave].Enemies, wave, config->OpponentLayout);

    config->ModeData = data;
    config->Campaign = data->SelectedCampaign;
    config->LevelID = data->LevelID;
    config->WaveCount = data->Waves.Count();
    config->fightType = data->FightType;
    config->slot = data->Slot;
    config->PrevGameData = data->PrevGameData;
    config->CurrentTurnCount = data->PrevGameTurnCount;
    config->CurrentTurnIndex = data->PrevGameTurnIndex;
    return config;
}

Routine BattleMode::OnLoad()
{
    _data = ConfigAs<ModeData>();
    if (!_data) {
        base::LogError("The battle mode was entered without a battle.");
        // `_data` stays empty, which `OnReady` takes as the sign to leave for the hub.
        co_return;
    }

    const Ref<AudioManager> audio = AudioManager::Instance();
    // The player's own volume is remembered here and put back once the set-up has settled. An
    // early exit between the two would leave the effects silent.
    const float effectsVolume = audio->GetVolume(AudioManager::SFX);
    audio->SetVolume(AudioManager::SFX, 0);
    ITopBar::CloseCurrent();
    // Has to come before `InitBattle`, because `Configure` reads the selected hero there.
    SelectMatchHero();
    ShowLoadingTip();
    audio->LoadAudioBank(AudioBank);
    FXManager::Instance()->Initialize();

    co_await LoadLevel(LevelInfoList::Instance()->GetLevelAsset(_data->LevelID));
    co_await FixedStep();
    if (const Ref<SceneObject> preview = SceneObject::Find("VTAR"))
        preview->SetActive(false);
    // The manager must exist before `InitBattle`, which uses its instance without a check.
    CreateBattleManager();
    StartTutorial();
    InitBattle();

    co_await Seconds(SettleTime);
    audio->SetVolume(AudioManager::SFX, effectsVolume);
    if (_data->ShouldApplyPrevGameState) {
        // Applied only after the battle is set up and the volume is back, and still before
        // `FadeIn`.
        BattleManager::Instance()->ApplyPrevGameState(_data->PrevGameData, 0);
        co_await NextFrame();
    }
}

void BattleMode::SelectMatchHero() const
{
    if (_data->FightType != FightType::TYPE_NORMAL)
        PVPMode::SelectMatchHero();
}

void BattleMode::ShowLoadingTip() const
{
    if (FtueManager::Instance()->InTutorial())
        return;

    std::string tip = _data->SelectedCampaign ? _data->SelectedCampaign->LoadingTip : "";
    // A campaign node's own tip comes first. Without one, a tip is drawn at random from the group
    // for this type of fight, and if that group is empty the loading text stays as it was.
    if (tip.empty()) {
        const Ptr<ConstantWrapper> constants = Tables()->Constants;
        tip = DrawTip(_data->FightType == FightType::TYPE_NORMAL ? constants->GetNormalBattleLoadingTooltip()
                                                                 : constants->GetPVPBattleLoadingTooltip());
    }
    if (!tip.empty())
        WindowsManager::Instance()->SetLoadingText(tip);
}

Routine BattleMode::LoadLevel(std::string lvl)
{
    // The flag is on the heap and both lambdas hold a pointer to it, so it stays valid for the
    // callback even if this routine is gone by then.
    const auto loaded = New<bool>(false);
    AssetManager::Instance()->LoadScene(std::move(lvl), [loaded] { *loaded = true; });
    co_await Until([loaded] { return *loaded; });
}

void BattleMode::CreateBattleManager()
{
    if (BattleManager::Instance())
        return;
    const Ref<SceneObject> director = SceneObject::Create(BattleManager::BATTLE_MANAGER_NAME);
    // The manager survives a change of scene, so a later battle may find it still there and reuse
    // it.
    director->KeepAcrossScenes();
    director->AddComponent<BattleManager>();
}

std::string BattleMode::TutorialPrefix(const CampaignData& node)
{
    // The division drops the remainder: node 250 of chapter 1 gives "fte_battle_12".
    return fmt::format("fte_battle_{}{}", node.Chapter, node.Node / NodeStep);
}

void BattleMode::StartTutorial() const
{
    if (!Setup::FTEEnabled)
        return;

    std::string sequence;
    if (const Ptr<CampaignData> node = _data->SelectedCampaign) {
        // A campaign battle tries the lessons of its node first and those of the selected hero
        // second. For a hero with the id "x" these begin with "fte_x_battle".
        sequence = FtueManager::GetNextAvailableFTE(TutorialPrefix(*node), false);
        if (sequence.empty())
            sequence = FtueManager::GetNextAvailableFTE(
                "fte_" + CharacterManager::Instance()->SelectedCharacter()->ID + "_battle", false);
    } else {
        sequence = FtueManager::GetNextAvailableFTE("fte_colliseum_", false);
    }
    if (!sequence.empty())
        FtueManager::StartFTE(sequence);
}

void BattleMode::InitBattle() const
{
    // Only matches against players use this screen, so campaign battles skip the loading.
    if (_data->FightType != FightType::TYPE_NORMAL)
        PreloadVersusScreen();
    BattleManager::Instance()->Init(Configure(_data));
}

Routine BattleMode::FadeIn()
{
    if (BattleManager::Instance() && !_data->ShouldApplyPrevGameState)
        BattleManager::Instance()->StartBattleIntro();
    // By then the camera has moved to the intro's first frame.
    co_await NextFrame();
    co_await NextFrame();
    WindowsManager::Instance()->FadeInFromLoadingView();
}

void BattleMode::OnReady()
{
    // `OnLoad` found no battle, so there is nothing to show here.
    if (!_data)
        GameModeManager::Instance()->SetMode(GameModeType::MainMode, {}, {}, true);
}

Routine BattleMode::OnUnload()
{
    // Unloading the scene does not remove the manager, so it has to be told to clear what this
    // battle left in it.
    if (const Ref<BattleManager> battle = BattleManager::Instance())
        battle->CleanBattleManager();
    AudioManager::Instance()->UnloadAudioBank(AudioBank);
    co_await Seconds(UnloadTime);
}
