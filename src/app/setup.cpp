/*
 * Runs the start-up as a chain in which each link starts the next: splash, terms, bundles and
 * title screen, managers, consent, and last the refresh that lets the title screen log in. Some
 * links wait for the player, so they pass the rest of the chain on as a callback. The switches are
 * static and shared with the rest of the program, and a shutdown step puts them back to their
 * defaults. The title window must be open, and the managers added, before the consent check,
 * because that check can start the game at once.
 */
#include "app/setup.h"

#include "app/achievements_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/boot/boot_script.h"
#include "app/boot/download_obb_original.h"
#include "app/core.h"
#include "app/device/platform_helper.h"
#include "app/images/cache_manager.h"
#include "app/images/download_manager.h"
#include "app/login/key_manager.h"
#include "app/login/login_manager.h"
#include "app/login/profile_manager.h"
#include "app/modes/game_mode_manager.h"
#include "app/movies/movie_player.h"
#include "app/recording/replay_manager.h"
#include "app/screens/consent_controller.h"
#include "app/screens/title_screen_controller.h"
#include "app/settings_manager.h"
#include "base/keep.h"
#include "base/type.h"
#include "battle/flow/level_info_list.h"
#include "battle/rules/gameplay_utility.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localization.h"
#include "client/data/localization/localization_manager.h"
#include "client/services/chat/chat_manager.h"
#include "client/services/chat/fizz_manager.h"
#include "core/asset_manager.h"
#include "core/main_thread_manager.h"
#include "engine/render/shader_values.h"
#include "engine/scene/frame.h"
#include "platform/device/screen.h"
#include "platform/services/attribution.h"
#include "platform/services/crash_reports.h"
#include "platform/services/support.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "presentation/render/render_manager.h"
#include "progression/event_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "progression/stats_manager.h"

// From the first frame to the start of the login. What follows a login is in setup_after_login.cpp.

namespace {

namespace Attribution = platform::Attribution;
namespace Preferences = platform::Preferences;
using platform::Screen;

constexpr int FramesPerSecond = 30;
constexpr float SplashSeconds = 2;
constexpr double AttributionDelaySeconds = 5;
constexpr auto FirstLaunchKey = "FirstLaunch";
constexpr auto ConsentKey = "Consent";

// Held as an optional so that the hook can be installed at the start and removed at shutdown.
std::optional<base::LogHook> logHook;

// Repeats the defaults from the class, so a switch that is added or changed there needs the same
// change here. `fromMenu` is not in the lists; `OnDestroyed` clears it through `SetInGame`.
const engine::ShutdownStep ResetSwitches{[] {
    logHook.reset();
    for (bool* on : {&Setup::LoadPrototypeOnStart, &Setup::ReconnectMatch, &Setup::enableTelemetry, &Setup::FTEEnabled})
        *on = true;
    for (bool* off : {&Setup::OfflineMode, &Setup::LoadQuickStart, &Setup::LoadAutomation, &Setup::LoadPrototypeArena,
             &Setup::LoadBattleSim, &Setup::LoadDemo, &Setup::ForceHTTP, &Setup::ForceSocketIO,
             &Setup::ServerDebugSlowAndErrorsEnabled, &Setup::ShowAllQuests, &Setup::GodMode, &Setup::FacebookLogin,
             &Setup::GameCenterLogin, &Setup::useOldHub, &Setup::inactiveEnvironment, &Setup::isPointingToGreenEnv,
             &Setup::mainGame, &Setup::hasIntroMoviePlayed, &Setup::AttributionReady})
        *off = false;
    Setup::DebugLocale.clear();
    Setup::DebugUser.clear();
}};

/// Tells effects and shaders whether they run in the game or in a preview.
void SetInGame(bool inGame)
{
    // The two keywords are set as opposites, so exactly one of them is on after this call.
    Setup::fromMenu = inGame;
    engine::ShaderGlobals().SetKeyword("EDITOR", !inGame);
    engine::ShaderGlobals().SetKeyword("RUNTIME", inGame);
}

void TrackEvent(std::string_view name)
{
    Attribution::TrackEvent({.Token = Attribution::EventToken(name)});
}

}  // namespace

void Setup::Describe(base::Type<Setup>& type)
{
    type.Base<Component>()
        .Method("PlaySplash", &Setup::PlaySplash)
        .Method("OnClientDataDownloaded", &Setup::OnClientDataDownloaded);
}

void Setup::OnCreated()
{
    Screen::SetAutorotateToPortrait(false);
}

void Setup::OnStarted()
{
    GameplayUtility::Initialize();
    SetInGame(true);
    // This object carries the managers, which must outlive a change of scene.
    Object()->KeepAcrossScenes();
    Screen::SetSleepTimeout(Screen::NeverSleep);
    engine::Time::SetTargetFrameRate(FramesPerSecond);

    AddComponent<MoviePlayer>();
    GetOrAddComponent<QEL::Stavik::Core>();
    PlatformHelper::Initialize();
    logHook.emplace(HandleLog);

    LocalizationManager::Instance()->Initialize();
    // Reaches the texts that exist in the scene now, once the localization has been initialized.
    for (const Ref<Localization>& text : engine::FindComponents<Localization>())
        text->Refresh();
    GetOrAddComponent<DownloadObbOriginal>();
}

void Setup::OnApplicationPause(bool paused)
{
    // A phone may end a game in the background without warning.
    if (paused)
        Preferences::Save();
}

void Setup::OnDestroyed()
{
    Preferences::Save();
    SetInGame(false);
}

// Entries below or beside the exception level are ignored. The report is queued for the main
// thread because this may run on any other, and the message is copied because the entry is only
// borrowed for the call.
void Setup::HandleLog(const base::LogEntry& entry)
{
    if (entry.Level != base::LogLevel::Exception)
        return;
    MainThreadManager::QueueEvent([message = entry.Message] {
        try {
            platform::CrashReports::RecordException(message);
        } catch (const std::exception&) {
            // Logging this would bring it back here.
        }
    });
}

Routine Setup::Splash()
{
    const Ref<SceneObject> logo = BootScript::Find()->LogoSplash;
    logo->SetActive(true);
    co_await Seconds(SplashSeconds);
    logo->SetActive(false);
    LetsGo();
}

void Setup::LetsGo()
{
    LocalizationManager::Instance()->Initialize();
    ValidateToS(WhileAlive(this, [this] {
        // The boot object is removed only here, because `ValidateToS` may have needed it to show
        // the terms.
        Destroy(SceneObject::Find(BootScript::ObjectName));
        Preferences::Save();
        StartRoutine(BeginSetup());
    }));
}

// The callback is stored first, since `ToSAccept` may run it before this method returns. With the
// locale "kr" and no stored acceptance the terms are shown and the callback waits; with a stored
// 1, or in any other locale, it runs at once.
void Setup::ValidateToS(std::function<void()> cb)
{
    tosDelegate = std::move(cb);
    if (LocalizationManager::Locale() == "kr" && Preferences::GetInt(BootScript::TermsAcceptedKey) != 1)
        BootScript::Find()->ShowToS();
    else
        ToSAccept();
}

void Setup::ToSAccept()
{
    // Emptied before the call, so a second acceptance does nothing, and the callback may itself
    // ask for the terms again.
    if (const auto goOn = std::exchange(tosDelegate, nullptr))
        goOn();
}

Routine Setup::BeginSetup()
{
    Screen::SetSleepTimeout(Screen::NeverSleep);
    GetOrAddComponent<RenderManager>();
    // Offline there is no login manager at all, which is why the login screens test the instance
    // before they use it.
    if (!OfflineMode)
        GetOrAddComponent<LoginManager>();
    // Each load is awaited in turn, and both are finished before the windows manager is created
    // and the title screen opens.
    co_await AssetManager::Instance()->LoadBundleAsync("shaders_bundle");
    co_await AssetManager::Instance()->LoadBundleAsync("ui_bundle");

    WindowsManager::Create();
    // Must be off before the title mode is set. The title window refreshes itself when it starts,
    // and would otherwise log in before the managers are added and consent is given.
    UI::TitleScreenController::autoLogin = false;
    GetOrAddComponent<GameModeManager>()->SetMode(GameModeType::TitleScreenMode);
    // "Refresh" must find the title window, which the mode opens a frame after it was made.
    co_await Until(
        [] { return WindowsManager::Instance()->IsWindowOpen(ConstantsManager::CM::TITLE_SCREEN_TEMPLATE); });

    StartAdjust();
    platform::Support::Install();
    KeyManager::Initialize();
    AddManagers(Object());
    // Comes last, because with consent already stored it starts the game within this call.
    CheckOfflineConsent();
}

// Sends "login" at each start, then "install" on the first and "launch" on later ones. The stored
// number tells them apart: it reads 0 the first time and is set to 1 and saved straight away.
void Setup::StartAdjust()
{
    Attribution::Start({
        .AppToken = platform::Settings::GetString("attribution.app_token"),
        .Environment = Attribution::Environment::Production,
        .LogLevel = Attribution::LogLevel::Assert,
        .StartDelaySeconds = AttributionDelaySeconds,
        .AttributionChanged = [] { AttributionReady = true; },
    });
    TrackEvent("login");
    if (Preferences::GetInt(FirstLaunchKey) != 0)
        return TrackEvent("launch");
    TrackEvent("install");
    Preferences::SetInt(FirstLaunchKey, 1);
    Preferences::Save();
}

// Static and given its host, so that another object can be fitted with the same managers.
void Setup::AddManagers(const Ref<SceneObject>& host)
{
    host->GetOrAddComponent<CacheManager>();
    host->GetOrAddComponent<DownloadManager>();
    host->GetOrAddComponent<AchievementsManager>();
    host->GetOrAddComponent<AnalyticsManager>();
    host->GetOrAddComponent<StatsManager>();
    host->GetOrAddComponent<SettingsManager>();
    host->GetOrAddComponent<InventoryManager>();
    host->GetOrAddComponent<ProfileManager>();
    host->GetOrAddComponent<EventManager>();
    host->GetOrAddComponent<ChatManager>();
    host->GetOrAddComponent<LevelInfoList>();
    host->GetOrAddComponent<ReplayManager>();
    host->GetOrAddComponent<FizzManager>();
    host->GetOrAddComponent<ProductsManager>();
}

void Setup::CheckOfflineConsent()
{
    if (Preferences::GetInt(ConsentKey) != 0)
        return StartGame();
    // The callback is a static function, so it does not depend on this object while the window
    // waits for the player.
    ConsentController::Ask(OnAcceptConsent);
}

void Setup::OnAcceptConsent()
{
    // Saved before the game goes on, so the next launch skips the question even if this run ends
    // early.
    Preferences::SetInt(ConsentKey, 1);
    Preferences::Save();
    ClientManager::offlineConsentSessionValid = true;
    StartGame();
}

void Setup::StartGame()
{
    // Must be set before the message, because the title window reads it during that refresh.
    UI::TitleScreenController::autoLogin = true;
    GameModeManager::Instance()->GameModeObject()->SendMessage("Refresh");
}
