/*
 * Takes a finished login to the first mode after the title screen. `OnClientDataDownloaded`
 * reports the arrival and starts one routine, which loads the content, waits for the subsystems,
 * the jingle and any running mode switch, and then chooses between a prototype screen, the
 * tutorial, and a running match or the hub. A new login stops the routine of the one before it, so
 * one check at a time makes that choice. The tutorial branch may first play the intro movie and
 * goes on from its end callback.
 */
#include "app/analytics/analytics_manager.h"
#include "app/modes/battle_mode.h"
#include "app/modes/main_mode.h"
#include "app/modes/proto_mode.h"
#include "app/movies/movie_player.h"
#include "app/settings_manager.h"
#include "app/setup.h"

#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/services/pvp_service.h"
#include "platform/services/attribution.h"
#include "platform/services/product_analytics.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/render/render_profile_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

namespace CM = ConstantsManager::CM;

// In seconds, an upper limit, so that a jingle that never goes away cannot hold up the start.
constexpr float LongestJingleWait = 10;

// Loaded one after another in this order.
constexpr const char* BattleBundles[] = {"audio_bundle", "audiostream_bundle", "fx_bundle", "characters_bundle",
    "abilities_bundle", "abilityicons_bundle", "dialog_bundle"};
constexpr const char* SceneryBundles[]
    = {"gameplay_bundle", "commonscenetextures_bundle", "chaptermap_textures_bundle"};

/// What so many screens show that it is loaded once and kept.
constexpr const char* SharedTemplates[] = {
    CM::ABILITY_CARD_POPUP_TEMPLATE,
    CM::COMPANION_CARD_POPUP_TEMPLATE,
    CM::ENEMY_INFO_POPUP_TEMPLATE,
    "UI/Hud/AbilityCardView",
    "UI/CommonIcons/Card/banner_rarity_01",
    "UI/CommonIcons/Card/banner_rarity_02",
    "UI/CommonIcons/Card/banner_rarity_03",
    "UI/CommonIcons/Card/banner_rarity_04",
    "UI/CommonIcons/Card/banner_rarity_05",
    CM::STATUS_EFFECT_CARD_ICON_TEMPLATE,
    CM::PLAYER_LEVEL_UP_TEMPLATE,
    CM::CARD_VIEW_ABILITY,
    CM::CARD_VIEW_COMPANION,
    CM::BUTTON_VIEW_ABILITY,
    CM::BUTTON_VIEW_COMPANION,
    CM::TOOLTIP_GEMCARD_TEMPLATE,
    CM::TOOLTIP_EVOPEARLCARD_TEMPLATE,
    CM::TOOLTIP_KEYCARD_TEMPLATE,
    CM::TOOLTIP_GACHACARD_TEMPLATE,
    CM::TOOLTIP_CURRENCYCARD_TEMPLATE,
    CM::TOOLTIP_POTIONCARD_TEMPLATE,
    "UI/Hud/AbilityCardButton",
    CM::TREASURE_SUMMARY_WIDGET_TEMPLATE,
};
// Loaded once and kept permanently, like the templates above.
constexpr const char* SharedSprites[] = {
    "UI/CommonIcons/Card/card_ring_basic",
    "UI/CommonIcons/Card/card_ring",
    "UI/CommonIcons/Card/card_button_frame_basic",
    "UI/CommonIcons/Card/card_button_frame",
    "UI/CommonIcons/Card/card_bar_green",
    "UI/CommonIcons/Card/icon_arrow_upgrade_green",
    "UI/CommonIcons/Card/card_bar_blue",
    "UI/CommonIcons/Card/icon_arrow_upgrade_blue",
};

// Must run after `LoadContentBundles`, which brings in the abilities bundle, and after the audio
// manager has been added, since the banks are loaded through it.
void PreloadSharedAssets()
{
    AssetManager::Instance()->LoadAllAssetsFromBundle("abilities_bundle", AssetStorage::PERMANENT);
    AudioManager::Instance()->LoadAudioBank("UI");
    AudioManager::Instance()->LoadAudioBank("UI_FX");
    for (const char* path : SharedTemplates)
        UIManager::LoadPrefab(path, false, false, AssetStorage::PERMANENT);
    for (const char* path : SharedSprites)
        UIManager::LoadSprite(path, false, AssetStorage::PERMANENT);
}

void OpenHub()
{
    const auto config = New<MainMode::Config>();
    config->LoggingIn = true;
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, config);
}

// Asks whether the server sent a list at all, not whether it has entries: an empty list still
// counts as a record. Missing settings count as none.
bool HasTutorialRecord()
{
    const Ptr<UserSettings> settings = SettingsManager::Instance()->Settings();
    return settings && settings->FTE;
}

}  // namespace

void Setup::OnClientDataDownloaded()
{
    // Done before the routine starts, as the tutorial branch reports analytics events of its own.
    AnalyticsManager::SetupUserId();
    platform::Attribution::TrackedEvent arrival{.Token = platform::Attribution::EventToken("client_data")};
    // The id is attached only when a user is known; the event is sent either way.
    if (const auto client = ClientManager::Instance(); client && client->User())
        arrival.CallbackParameters.Set("qel_user_id", client->User()->Id);
    platform::Attribution::TrackEvent(arrival);

    // The check of a login that ended in an error may still be waiting, and would choose a first mode as well.
    _subsystemCheck.Stop();
    _subsystemCheck = StartRoutine(CheckSubsystems());
}

Routine Setup::CheckSubsystems()
{
    // Comes first because the preloading below takes assets from these bundles.
    co_await LoadContentBundles();
    GetOrAddComponent<AudioManager>();
    GetOrAddComponent<SuperCamManager>();
    PreloadSharedAssets();

    // Offline there are no subsystems to wait for, and the routine goes straight on.
    if (!OfflineMode)
        co_await ClientManager::Instance()->AreAllSubsystemsReady();
    RenderProfileManager::Instance()->GetServerProfile(nullptr);
    // Placed after the wait, when the settings of the login can be there. If they are not, the
    // volumes stay as they are.
    SettingsManager::Instance()->ApplyVolumes();
    co_await WaitForJingle();
    // A quick login can end before the title screen has faded in, and a switch that finds another running is dropped.
    co_await While([] { return GameModeManager::Instance()->IsBusy(); });

    // Set before any mode is chosen. The order of the tests below matters: a demo opens its
    // prototype screen even though `FTEEnabled` is true by default, and the hub is reached
    // directly only with the tutorial off.
    mainGame = true;
    // A quick start or an automation run goes on as the game does, only without reports to the server.
    if (LoadDemo || LoadPrototypeArena)
        OpenPrototypeScreen(ProtoMode::LauncherWindow());
    else if (FTEEnabled)
        EnterTutorial();
    else
        RejoinMatchOrOpenHub();
}

// A line goes to the login log ahead of each group, so the log shows which group was being loaded.
Routine Setup::LoadContentBundles()
{
    ClientManager::AppendLoginLog(Localize("ID_SET_1_STEP_16"));
    for (const char* bundle : BattleBundles)
        co_await AssetManager::Instance()->LoadBundleAsync(bundle);
    ClientManager::AppendLoginLog(Localize("ID_SET_1_STEP_17"));
    for (const char* bundle : SceneryBundles)
        co_await AssetManager::Instance()->LoadBundleAsync(bundle);
}

Routine Setup::WaitForJingle()
{
    const Ref<SceneObject> jingle = SceneObject::Find("WelcomeBackDitty");
    // Started at 100 seconds, the wait ends at 110 at the latest. It ends at once if no jingle was
    // found or a quick start is on, and earlier if the jingle goes away by itself.
    const float deadline = engine::Time::Now() + LongestJingleWait;
    co_await While([&] { return jingle && !LoadQuickStart && engine::Time::Now() < deadline; });
    // Removes a jingle that outlasted the wait, so it does not carry on into the first mode.
    Destroy(jingle);
}

void Setup::OpenPrototypeScreen(const std::string& window)
{
    const auto config = New<ProtoMode::Config>();
    config->WindowToLoad = window;
    GameModeManager::Instance()->SetMode(GameModeType::ProtoMode, config);
}

// The choice is made in the answer, not before this method returns. No match, a match without
// equipped abilities, or one from which no battle data can be built each lead to the hub.
void Setup::RejoinMatchOrOpenHub()
{
    ClientManager::Instance()->PVPService()->SendMatchReconnect([](Ptr<MatchReconnectMessage> match) {
        const bool isRunning = match && !match->EquippedAbilities.IsEmpty();
        if (const auto battle = isRunning ? BattleMode::CreateModeDataFromServerReplay(match) : nullptr)
            BattleMode::QuickLaunch(battle);
        else
            OpenHub();
    });
}

// A player with a record on the server goes straight to the next tutorial battle. Without one the
// screens are closed and the intro movie plays, but once per run: a later login in the same run
// finds `hasIntroMoviePlayed` set and skips it.
void Setup::EnterTutorial()
{
    if (HasTutorialRecord())
        return FtueManager::LoadNextFTEBattle(true);

    WindowsManager::Instance()->CloseAllWindows(UILayer::SCREEN);
    if (hasIntroMoviePlayed)
        return FtueManager::LoadNextFTEBattle(true);
    AnalyticsManager::ReportFunnelEvent("fte", "intro_movie_start");
    // The battle is not loaded here; `OnIntroMovieEnded` does that when the movie ends.
    MoviePlayer::Instance()->PlayMovie(MoviePlayer::IntroMovie, OnIntroMovieEnded, true);
    platform::ProductAnalytics::LogEvent(platform::ProductAnalytics::EventTutorialBegin);
}

void Setup::OnIntroMovieEnded(bool skipped)
{
    AnalyticsManager::ReportFunnelEvent("fte", "intro_movie_end", skipped);
    // Set at the end of the movie and not at its start, whether or not it was skipped.
    hasIntroMoviePlayed = true;
    // Reported after the end of the movie and before the battle loads, so the funnel steps arrive
    // in the order in which the player passes them.
    AnalyticsManager::ReportFunnelEvent("fte", "qz_ftue_start");
    FtueManager::LoadNextFTEBattle(true);
}
