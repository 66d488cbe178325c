/*
 * Builds a battle from its configuration, ticks it while it is being fought, and takes it down
 * again. Init makes the scene, the actors and the HUD in an order in which later steps use what
 * earlier ones made. It keeps the factory, input, HUD, layout and camera that it finds, so it can
 * run again on the same object. CleanBattleManager gives up the singleton and dismantles the
 * battle, and OnDestroyed then restores the settings that outlast it, such as the game's speed.
 */
#include "battle/flow/battle_manager.h"

#include "app/analytics/analytics_manager.h"
#include "app/modes/battle_mode_data.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/actors/actor_specifications.h"
#include "battle/flow/ai/ai_manager.h"
#include "battle/flow/level_info_list.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "battle/rules/outputs/output_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "engine/assets/instantiate.h"
#include "engine/scene/frame.h"
#include "engine/scene/random.h"
#include "engine/ui/text.h"
#include "fx/actor/actor_cinematic_manager.h"
#include "fx/props/fx_prop_manager.h"
#include "platform/device/screen.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "progression/chests/reward_chest_base.h"
#include "progression/event_battle_utility.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/callouts/callout_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

using namespace ConstantsManager;

namespace {

constexpr char LayoutFolder[] = "LevelLayouts/";
/// The layout's object always has this name, by which effects find their locators.
constexpr char DefaultLayout[] = "default_layout";
constexpr Vec3 AudioListenerPosition{3, 0, 0};
constexpr float IdleTimeoutRetry = 0.5f;
constexpr float WaveCounterMinShare = 0.5f;

// These switches are static and outlive any single battle. The step puts them back to the values
// they are declared with, so a changed default has to be changed here too.
const engine::ShutdownStep ResetSwitches{[] {
    BattleManager::LoadingPrevGameData = false;
    BattleManager::BlockAbilityInput = false;
    BattleManager::RandomizeCards = true;
    BattleManager::PlayerAIActive = false;
    BattleManager::LoadedFromDebugQuickStart = false;
    BattleManager::ForcedEvo = -1;
}};

}  // namespace

void BattleManager::OnCreated()
{
    // The singleton keeps its first instance, so a second director finds another one in its place
    // and removes itself along with its object.
    if (Instance() != this)
        DestroyImmediate(Object());
}

void BattleManager::Init(Ptr<BattleConfiguration> configuration)
{
    if (!configuration)
        return;

    _config = std::move(configuration);
    // The mode data is read without a test here and in later steps, so whoever fills in the
    // configuration must have set it.
    LoadingPrevGameData = _config->ModeData->ShouldApplyPrevGameState;
    BlockAbilityInput = false;
    AnalyticsManager::SetupUserBattleId();

    _turnManager = New<TurnManager>();
    // Has to be set before CreateActors, which picks the opponents of this wave.
    CurrentWaveIndex = 0;
    _waveFrameRates.Clear();
    _revivedOnce = false;
    // Keeps Tick idle during the set-up, since IsFighting asks for the RUNNING state.
    _battleState = BattleStates::LOADING;

    GetOrAddComponent<ActorCinematicManager>();
    GetOrAddComponent<AIManager>();
    Destroy(SceneObject::Find("VTAR"));
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->ClearAudioLastPlayedTime();
    UI::CalloutController::PreloadCalloutPrefabs();

    // The order counts: this makes the factory that CreateActors builds with, and the input and
    // HUD that RegisterHandlers connects to. The turn manager comes after the actors because it is
    // given the pool they are in.
    CreateDependencies();
    SetupCamera();
    CreateActors();
    RegisterHandlers();
    _turnManager->Init(Pool(), -1);
    ReportLevelLoaded();
    // Comes before InitHud, so the lead that is handed to the HUD has already lost the health it
    // used up earlier.
    SetUpEventBattle();
    InitCameraTargets();
    Preload(false);

    // Can be looked up only once the actors exist, and has to be known before InitHud passes it
    // on.
    _player = GetPlayerActor(true);
    GetOrAddComponent<FXPropManager>();
    InitHud();
    battleStats.Reset();
    battleWaveStats.Reset();

    for (const Ref<ActorController>& actor : Pool())
        actor->InitComplete();
    HideActorDisplays();
    ApplyPVPSettings();
    _hazardManager->Init(_config->ModeData->HazardIDs, _config->ModeData->BattleConsumablesIDs);
    _hazardManager->AddPassiveAbilities(Pool());

    _hud->SetUpRibbonBar();
    _hud->UpdateSpecialPips();
    _hud->UpdateManaPips();
    _hud->MarkDirty();
    ReportBattleStartAnalytics();
}

bool BattleManager::IsEventBattle() const
{
    return _config && _config->ModeData->IsEventBattle;
}

bool BattleManager::InTutorialBattle() const
{
    return _config && _config->Campaign && _config->Campaign->Chapter == CM::FTE_BATTLE_CHAPTER;
}

void BattleManager::CreateDependencies()
{
    // Parts that already exist are kept, so a second Init does not double them. DropHud empties
    // _hud, which is what makes the next call build a new HUD.
    if (!_components)
        _components = SceneObject::Create("Component", Object());
    if (!_factory)
        _factory = SceneObject::Create("ActorFactory", _components)->AddComponent<ActorFactory>();
    if (!_input)
        _input = SceneObject::Create("BattleInput", _components)->AddComponent<BattleInput>();
    if (!_hud)
        CreateHud();
    if (!_levelLayout)
        CreateLevelLayout();
    GetOrAddComponent<OutputManager>();
    _hazardManager = GetOrAddComponent<HazardManager>();
}

void BattleManager::CreateHud()
{
    const Ref<SceneObject> hud = UIManager::LoadPrefab(IsPVP() ? CM::PVP_BATTLE_HUD_TEMPLATE : CM::BATTLE_HUD_TEMPLATE);
    WindowsManager::Instance()->AddToCanvas(hud, UILayer::SCREEN);
    _hud = hud->GetComponent<UI::BattleHudController>();
}

void BattleManager::CreateLevelLayout()
{
    const auto load = [](const std::string& name) {
        return AssetManager::Instance()->LoadAsset(LayoutFolder + name, AssetStorage::CUSTOM);
    };
    // A level without a layout of its own falls back on the default one. The copy is renamed below
    // in either case, because it would otherwise carry a name that lookups do not expect.
    const Ref<SceneObject> own = load(LevelInfoList::Instance()->GetLevelLayout(_config->LevelID, GetFightType()));
    _levelLayout = Instantiate(own ? own : load(DefaultLayout), Vec3(0), Quat(1, 0, 0, 0));
    _levelLayout->SetName(DefaultLayout);

    // The layout stands at the origin, so the listener, 3 units along the x axis, is turned back
    // towards it. The audio manager may be absent, and the object is then simply not used as a
    // listener.
    const Ref<SceneObject> listener = SceneObject::Create("battleAudioPan");
    listener->SetLocalPosition(AudioListenerPosition);
    listener->LookAt(_levelLayout->Position());
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->battleListener = listener;
}

void BattleManager::SetupCamera()
{
    // A camera from an earlier Init is just switched on again; the idle sequence is then not
    // looked up anew.
    if (_superCam) {
        _superCam->Object()->SetActive(true);
        return;
    }
    const std::string idleSequence = LevelInfoList::Instance()->GetLevelIdleSequence(_config->LevelID, GetFightType());
    _superCam = SuperCamManager::InitializeCamera(GetStageContainer(), idleSequence, true);
}

void BattleManager::CreateActors()
{
    // Emptied first, so that a repeated set-up does not add its actors to those of the previous
    // one.
    _factory->ClearPool();
    const BattleConfiguration::Placements opponents = _config->GetEnemyPlacementsByWave(CurrentWaveIndex);
    // Both sides are positioned before anybody is built, because the factory is given the
    // placements and they must hold their start and spawn points by then.
    PositionPlacements(_config->PlayerLayout, PLAYER_TAG);
    PositionPlacements(opponents, OPPONENT_TAG);

    // The peers of a live match have different slots, and so both number the actors alike.
    if (_config->slot == 0) {
        _factory->ConstructActors(_config->PlayerLayout, PLAYER_TAG);
        _factory->ConstructActors(opponents, OPPONENT_TAG);
    } else {
        _factory->ConstructActors(opponents, OPPONENT_TAG);
        _factory->ConstructActors(_config->PlayerLayout, PLAYER_TAG);
    }
}

void BattleManager::PositionPlacements(const BattleConfiguration::Placements& placements, std::string_view ownerID)
{
    for (const Ptr<CharacterPlacement>& placement : placements) {
        const int position = placement->PositionIndex;
        placement->SetPositioning(GetObjectStartPosition(ownerID, position), GetObjectSpawnPosition(ownerID, position));
    }
}

void BattleManager::SetUpEventBattle()
{
    if (!IsEventBattle())
        return;
    const Ref<ActorController> lead = GetPlayerActor(true);
    // With 1000 health and 300 used, the lead starts at 700. When more was used than it has, the
    // result stops at 0 instead of going negative.
    lead->Health = std::max(lead->Health - EventBattleUtility::GetCharacterHealthUsed(lead->CharacterBase()->ID), 0);
}

void BattleManager::InitHud()
{
    // Only a match against another player gives the HUD an opponent and the match's details; other
    // battles pass both empty.
    if (IsPVP())
        _hud->Init(_player, GetNextEnemyAttacker(), _config->ModeData->PvpInfo);
    else
        _hud->Init(_player, {}, {});
    UpdateWaveCounter();
}

void BattleManager::UpdateWaveCounter()
{
    const Ref<engine::Text> counter = _hud->WaveCount;
    // A HUD may come without this text, and the counter is then left out.
    if (!counter)
        return;

    // An event battle takes both numbers from its mode data as they are. Otherwise the index
    // counts from 0 and is raised by one for display, so index 1 of 3 waves reads 2/3.
    if (IsEventBattle()) {
        const BattleModeData& data = *_config->ModeData;
        counter->SetShrink(WaveCounterMinShare);
        counter->SetText(fmt::format("{}/{}", data.CurrentEventBattleWave, data.TotalEventBattleWaves));
    } else {
        counter->SetText(fmt::format("{}/{}", CurrentWaveIndex + 1, _config->WaveCount));
    }
}

void BattleManager::InitCameraTargets()
{
    SuperCamManager::InitTargets(GetOwnerObjects(PLAYER_TAG), GetOwnerObjects(OPPONENT_TAG));
}

void BattleManager::RegisterHandlers()
{
    // The exchange sets the flag and returns its old value, so a repeated call does not register
    // twice. UnregisterHandlers does the reverse, and is harmless when nothing was registered.
    if (std::exchange(_registered, true))
        return;
    _input->RegisterInputListener(this);
    _hud->RegisterHandlers(this);
    SuperCamManager::RegisterForEvents(this);
}

void BattleManager::UnregisterHandlers()
{
    if (!std::exchange(_registered, false))
        return;
    // The input and the HUD are tested because they can be gone by now: CleanBattleManager drops
    // the HUD before the destruction that leads here.
    if (_input)
        _input->UnregisterInputListener(this);
    if (_hud)
        _hud->UnregisterHandlers(this);
    SuperCamManager::UnregisterForEvents(this);
}

void BattleManager::Tick()
{
    if (!IsFighting())
        return;

    _battleLength += engine::Time::Delta();
    // While the speed is locked, a scale that something else has set is put back at the next tick
    // of the fight.
    if (_timeScaleLocked && engine::Time::Scale() != _gameTimeScale)
        engine::Time::SetScale(_gameTimeScale);
    UpdateIdleTimeout();
}

// Lets a random living actor play its idle animation once the timer reaches 8 seconds. Candidates
// need a specification that allows it, and the actor that went last is left out.
void BattleManager::UpdateIdleTimeout()
{
    _idleTimer += engine::Time::Delta();
    if (_idleTimer < IDLE_TIMOUT_THRESHOLD)
        return;
    _idleTimer = 0;

    const Actors living = _factory->GetLivingActors();
    const Actors candidates = living.FindAll([this](const Ref<ActorController>& actor) {
        return actor->UniqueGameID != _lastIdleTimeoutActor && actor->ActorSpec() && actor->ActorSpec()->HasIdleTimeout;
    });
    // The timer is already back at 0, so a round without candidates, or with a single survivor,
    // waits the full 8 seconds again.
    if (living.Count() <= 1 || candidates.IsEmpty())
        return;

    const Ref<ActorController> bored = candidates[engine::Random::Range(0, candidates.Count())];
    if (!bored->CanPlayIdleTimeout()) {
        // Sets the timer to 8 - 0.5 = 7.5, so the next try comes half a second later and draws
        // afresh, perhaps another actor.
        _idleTimer = IDLE_TIMOUT_THRESHOLD - IdleTimeoutRetry;
        return;
    }
    bored->PlayIdleTimout();
    // An actor that was the only candidate is not remembered, as it would then be barred from the
    // next round. With two actors A and B, A goes first, then B as the sole candidate, and after
    // that both are eligible again.
    _lastIdleTimeoutActor = candidates.Count() > 1 ? bored->UniqueGameID.GetValue() : -1;
}

void BattleManager::CleanBattleManager()
{
    ResetGameTime();
    _battleState = BattleStates::QUITTING;
    // Given up before the teardown, so that code which asks for the instance no longer gets a
    // battle that is being dismantled. OnDestroyed still does its full work, since it holds back
    // only when another director is the instance.
    SetInstance({});

    CleanBattleWorld();
    DropHud();
    SuperCamManager::ClearTargets();
    if (const Ref<FXPropManager> props = GetComponent<FXPropManager>())
        props->ClearPool();
    if (_currentChest)
        _currentChest->CleanUp();
    Destroy(GetComponent<ActorCinematicManager>());

    WindowsManager::HideThrobber("pvp_waiting_throbber", true);
    WindowsManager::Instance()->CloseAllWindows(UILayer::OVERLAY);
    StopAllRoutines();
    Destroy(Object());
}

void BattleManager::CleanBattleWorld()
{
    if (_superCam)
        Destroy(_superCam->Object());
    if (_factory) {
        _factory->ClearPool();
        _factory->ClearInactive();
    }
    Destroy(SceneObject::Find("LevelContainer"));
    Destroy(_levelLayout);
    DestroyActorDisplays();
}

void BattleManager::DropHud()
{
    if (_hud)
        _hud->CleanUp();
    _hud = {};
}

// Stops the music and marks the battle as over, which also ends the work in Tick. The actors, HUD
// and scene stay until CleanBattleManager removes them.
void BattleManager::ShutdownBattle()
{
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->StopMusic();
    _battleState = BattleStates::QUITTING;
}

void BattleManager::OnDestroyed()
{
    // Runs for a second director too, but that one removes itself before any Init, so its flag is
    // still false and nothing is unregistered.
    UnregisterHandlers();
    // A second director, which removes itself, must leave the running battle's speed and sound alone.
    if (Instance() && Instance() != this)
        return;

    // From here on, settings that live outside this object are put back: the audio manager's
    // listener, the screen's sleep setting and the game's speed.
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->battleListener = {};
    platform::Screen::SetSleepTimeout(platform::Screen::SystemSleepSetting);
    ResetGameTime();
}
