/*
 * Runs the hub and the gacha area, which share one scene, camera and top bar. Loading builds the
 * scene, tree and camera, greets the player and opens the hub; a config that asks for gacha goes
 * on to it once the hub's intro completes. Moving between the two changes the lighting, flies the
 * camera and opens the next screen on arrival, with inGacha telling which side is current.
 * One-time requests in the config are cleared as they are served, so returning with the same
 * config does not repeat them.
 */
#include "app/modes/main_mode.h"

#include "app/setup.h"
#include "base/text.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/gift_service.h"
#include "core/animator_extension.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/widgets/button.h"
#include "platform/services/attribution.h"
#include "platform/services/product_analytics.h"
#include "platform/services/social_network.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/camera/super_cam_utility.h"
#include "presentation/render/render_globals.h"
#include "progression/dialogue/dialog_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/throbber_constants.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/hub/gacha/new_gacha_controller.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"
#include "ui/screens/hub/home/hub_container_controller.h"
#include "ui/screens/hub/home/simple_tree_controller.h"
#include "ui/screens/hub/store/store_controller.h"

namespace CM = ConstantsManager::CM;

namespace {

constexpr auto DefaultHubLevel = "Hubx_merged";
constexpr auto HubCamera = "s_hub_idle_default";
constexpr auto GachaCamera = "s_hub_gacha_idle_default";
constexpr std::array AudioBanks{"Hub", "Gacha"};

// The level comes from the game's constants, with the built-in one for an empty value.
std::string HubLevel()
{
    const std::string level = Tables()->Constants->GetStringConstant(ConstantsManager::DataConstants::HUB_LEVEL);
    return level.empty() ? DefaultHubLevel : level;
}

bool InTutorial()
{
    return FtueManager::Instance()->InTutorial();
}

/// `progress` 1 jumps to the end of the change.
void ChangeLighting(std::string_view state, float progress = 0)
{
    // Does nothing when the scene has no render globals, or they have no animator.
    const Ref<RenderGlobals> globals = RenderGlobals::Instance();
    if (const Ref<engine::Animator> animator = globals ? globals->GetComponent<engine::Animator>() : nullptr)
        animator->Play(state, 0, progress);
}

}  // namespace

void MainMode::Describe(base::Type<MainMode>& type)
{
    // The strings are the names under which the methods are looked up, so they have to stay as
    // they are if a method is renamed.
    type.Base<GameMode>()
        .Method("HubIntroComplete", &MainMode::HubIntroComplete)
        .Method("OpenHUB", &MainMode::OpenHUB)
        .Method("OpenGacha", &MainMode::OpenGacha)
        .Method("AnimateTopBarIn", &MainMode::AnimateTopBarIn)
        .Method("AnimateTopBarOut", &MainMode::AnimateTopBarOut);
}

// Can be called repeatedly: the first config found is kept, and a default one stands in when the
// switch gave none. After this _config is not empty. FadeOut calls it too, since it runs before
// OnLoad.
void MainMode::TakeConfig()
{
    if (!_config)
        _config = ConfigAs<Config>();
    if (!_config)
        _config = New<Config>();
}

Routine MainMode::OnLoad()
{
    TakeConfig();
    const std::string level = HubLevel();
    co_await LoadHubScene(level);
    // The mode before may have left its bar open, as the campaign does. OpenHubWindows opens it
    // anew.
    GlobalTopBarController::CloseTopBar();
    co_await NextFrame();

    // Has to come before GreetPlayer, which may put the daily rewards into WindowToLoad:
    // StartTutorial starts nothing when a window is requested.
    StartTutorial();
    for (const char* bank : AudioBanks)
        AudioManager::Instance()->LoadAudioBank(bank);
    co_await PlantTree(level);

    // When gacha is requested the camera starts there, so the instant OpenGacha needs no flight.
    _superCam = SuperCamManager::InitializeCamera({}, _config->OpenGacha ? GachaCamera : HubCamera, true);
    SuperCamManager::RegisterForEvents(this);
    UIManager::LoadPrefab(CM::NEW_GACHA_SUMMON_TEMPLATE, false);
    UIManager::LoadPrefab(CM::NEW_HUB_TEMPLATE, false);

    GreetPlayer();
    ReportArrival();
    OpenHUB();
    OpenRequestedWindow();
}

Routine MainMode::LoadHubScene(std::string level)
{
    // Shared, because a forced switch may end this routine before the scene calls back.
    const auto loaded = std::make_shared<bool>(false);
    // The level names both bundle and scene: "Hubx_merged" loads "Hubx_merged_Bundle/Hubx_merged".
    AssetManager::Instance()->LoadScene(level + "_Bundle/" + level, [loaded] { *loaded = true; });
    co_await Until([&] { return *loaded; });
}

void MainMode::StartTutorial() const
{
    // A player sent to a particular window or to gacha is not interrupted by a tutorial.
    if (!Setup::FTEEnabled || !_config->WindowToLoad.empty() || _config->OpenGacha)
        return;
    std::string sequence = FtueManager::GetNextAvailableFTE(_config->FTE_ID, false);
    if (sequence.empty())
        sequence = FtueManager::GetNextAvailableFTE(_config->FTE_ID, true);
    if (!sequence.empty())
        FtueManager::StartFTE(sequence);
}

Routine MainMode::PlantTree(std::string level)
{
    const Ref<SceneObject> node = SceneObject::Find("HubTreeNode");
    // A level without this node gets no tree, and simpleTree stays empty; its users check for
    // that.
    if (!node)
        co_return;
    // Case does not matter: a level called "Hub_Theme_Winter_merged" would get the winter tree.
    const bool winter = base::ToLower(level).find("hub_theme_winter") != std::string::npos;
    const Ref<SceneObject> tree = AssetManager::Instance()->LoadAsset(
        winter ? "gameplay_bundle/HubTree_Winter.prefab" : "gameplay_bundle/HubTree.prefab", AssetStorage::TEMPORARY);
    if (tree)
        simpleTree = Instantiate(tree, node)->GetComponent<SimpleTreeController>();
    co_await NextFrame();
}

void MainMode::GreetPlayer()
{
    if (!_config->DialogueID.empty()) {
        // Taking the id out of the config shows the dialogue once. While there is one, LoggingIn
        // is left set, so the daily rewards wait for a later arrival with this config.
        const auto lines = Tables()->Dialogue->GetDialogueSequence(std::exchange(_config->DialogueID, {}));
        if (!lines.IsEmpty())
            DialogManager::ShowDialogs(lines);
    } else if (_config->LoggingIn && !InTutorial()) {
        _config->LoggingIn = false;
        // Replaces any window the config asked for. OnLoad opens it through OpenRequestedWindow,
        // which therefore has to run after this.
        _config->WindowToLoad = CM::DAILY_REWARDS_SCREEN_TEMPLATE;
        // Asking is what brings the mailbox's badge up to date.
        ClientManager::Instance()->GiftService()->GetGifts([](Ptr<ResponseError>, List<Ptr<Gift>>) {});
    }
}

void MainMode::ReportArrival()
{
    // The social network's events are sent only once its library is initialised; the other two
    // services do not depend on it.
    const bool socialNetworkReady = platform::SocialNetwork::IsInitialized();
    if (!InTutorial()) {
        platform::Attribution::TrackEvent({.Token = platform::Attribution::EventToken("tutorial_complete")});
        platform::ProductAnalytics::LogEvent(platform::ProductAnalytics::EventTutorialComplete);
        if (socialNetworkReady)
            platform::SocialNetwork::LogAppEvent("fb_mobile_tutorial_completion");
    }
    if (socialNetworkReady)
        platform::SocialNetwork::LogAppEvent("testFBSDK");
}

void MainMode::OpenRequestedWindow()
{
    const std::string path = std::exchange(_config->WindowToLoad, {});
    if (path.empty())
        return;
    // The path need not be a store's, as with the daily rewards. The filter is passed on only when
    // Open returns a StoreController.
    if (const Ref<StoreController> store = WindowsManager::Open<StoreController>(path, UILayer::POPUP))
        store->Init(_config->StoreFilter);
}

Routine MainMode::OnUnload()
{
    // The members are checked one by one, because a forced switch may unload this mode before its
    // load has set them.
    if (topBar) {
        // The bar is shared with other modes, so this mode's handler is removed and the back
        // button, which the hub turns off, is turned on again.
        if (topBar->BackButton)
            topBar->BackButton->Clicked.Remove(this, &MainMode::OnBackButton);
        GlobalTopBarController::EnableBackButton(true);
    }
    GlobalTopBarController::CloseTopBar();
    CloseLayers({UILayer::POPUP});
    // Nobody would see an outro behind the loading view.
    if (hub)
        hub->OnFinishedAnimateOut();
    if (gachaHub)
        gachaHub->OnFinishedAnimateOut();

    // Events are unregistered before the camera that sends them is destroyed.
    SuperCamManager::UnregisterForEvents(this);
    SuperCamUtility::DestroySuperCam();
    for (const char* bank : AudioBanks)
        AudioManager::Instance()->UnloadAudioBank(bank);
    co_await NextFrame();
}

Routine MainMode::FadeIn()
{
    TakeConfig();
    if (!_config->UseFader) {
        co_await NextFrame();
        co_return;
    }
    // Sent while the screen is still covered, so listeners can prepare before the hub is seen. It
    // is not sent when the fader is off.
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ON_MAIN_MODE_FADE_IN);
    co_await UncoverScreen();
}

Routine MainMode::FadeOut()
{
    TakeConfig();
    if (_config->UseFader)
        co_await CoverScreen();
    else
        co_await NextFrame();
}

void MainMode::OpenHUB()
{
    // Outside gacha, as on loading, the windows open at once and without animation. From gacha
    // they wait for the camera to arrive. The exchange clears inGacha in both cases.
    if (!std::exchange(inGacha, false))
        return OpenHubWindows(false);
    MoveCamera(HubCamera, [this] { OpenHubWindows(true); });
}

void MainMode::OpenHubWindows(bool animate)
{
    SuperCamManager::SetIdleSequence(HubCamera, false);

    topBar = GlobalTopBarController::OpenTopBar(CM::GLOBAL_TOP_BAR_TEMPLATE);
    GlobalTopBarController::EnableBackButton(false);
    if (animate)
        AnimateTopBarIn();
    // The handler stays attached during gacha, where the button is enabled, and ignores clicks
    // outside it.
    if (topBar && topBar->BackButton)
        topBar->BackButton->Clicked.Add(this, &MainMode::OnBackButton);

    OpenContainer(animate);
}

void MainMode::OpenContainer(bool animate)
{
    hub = WindowsManager::Open<HubContainerController>(CM::NEW_HUB_TEMPLATE, UILayer::SCREEN);
    if (hub)
        hub->Init(animate);
}

void MainMode::HubIntroComplete()
{
    if (simpleTree)
        simpleTree->EnableGachaMode(false);
    if (_config->OpenGacha) {
        OpenGacha(true);
        // Cleared only now: the instant path runs ShowGachaWindow before it returns, so the gacha
        // screen's Init still sees the request. Clearing it keeps the next hub intro from leading
        // to gacha again.
        _config->OpenGacha = false;
    }
}

void MainMode::OpenGacha(bool instant)
{
    UIManager::LoadPrefabAsync(CM::TREASURE_OPENING_TEMPLATE, [](Ref<SceneObject>) {}, false);
    // Set before the camera moves, so that OpenHUB knows from here on that it has to fly back.
    inGacha = true;
    if (simpleTree)
        simpleTree->EnableGachaMode(true);
    if (hub)
        hub->Close();
    AnimateTopBarOut();
    // ShowGachaWindow hides this under the same key, so both paths below have to end there.
    WindowsManager::ShowThrobber(ThrobberConstants::INVISIBLE_THROBBER_KEY, true);

    ChangeLighting("RenderGlobals_Gacha_Intro", instant ? 1 : 0);
    if (instant)
        ShowGachaWindow();
    else
        MoveCamera(GachaCamera, [this] { ShowGachaWindow(); });
}

void MainMode::ShowGachaWindow()
{
    SuperCamManager::SetIdleSequence(GachaCamera, false);
    GlobalTopBarController::EnableBackButton(true);
    gachaHub = WindowsManager::Open<NewGachaController>(CM::NEW_GACHA_SUMMON_TEMPLATE, UILayer::SCREEN);
    if (gachaHub)
        gachaHub->Init(_config);
    WindowsManager::HideThrobber(ThrobberConstants::INVISIBLE_THROBBER_KEY, true);
}

void MainMode::OnBackButton()
{
    // Clearing the flag at once makes a second click do nothing while the screen is still hiding.
    if (!std::exchange(inGacha, false))
        return;
    AnimateTopBarOut();
    if (gachaHub)
        gachaHub->Hide(WhileAlive(this, [this] { ReturnFromGacha(); }));
    else
        ReturnFromGacha();
}

void MainMode::ReturnFromGacha()
{
    ChangeLighting("RenderGlobals_Gacha_Outro");
    MoveCamera(HubCamera, [this] {
        // The top bar was only animated away and still has its handler, so just the container is
        // opened here, not all of OpenHubWindows. The gacha screen, hidden until now, closes last.
        SuperCamManager::SetIdleSequence(HubCamera, false);
        OpenContainer(true);
        GlobalTopBarController::EnableBackButton(false);
        AnimateTopBarIn();
        if (gachaHub)
            gachaHub->Close();
    });
}

// The callback is dropped if the mode is destroyed during the flight, which is why callers can
// capture a plain `this`.
void MainMode::MoveCamera(std::string_view sequence, std::function<void()> onArrival)
{
    SuperCamManager::PlaySequence(
        sequence, WhileAlive(this, [onArrival = std::move(onArrival)](Ref<SuperCamSequence>) { onArrival(); }));
}

void MainMode::AnimateTopBar(const std::string& clip)
{
    // Callers do not wait for the clip, and without a bar or its animation nothing happens.
    if (topBar && topBar->anim)
        StartRoutine(AnimatorExtension::PlayWithCallback(topBar->anim, clip));
}
