/*
 * Drives the client from launch to the hub and checks what the player sees, which requests leave
 * the device and which platform services are called. Each test first sets its options,
 * preferences, settings or server faults, because the start-up they are meant to shape begins with
 * the call to Start. Restart begins another session on the same stored data, while the recorded
 * requests and calls count from nothing again. Waiting helpers carry the tests across frames, so
 * an expectation placed too early would read a screen that has not come yet.
 */
#include "app/device/platform_helper.h"
#include "app/login/login_manager.h"
#include "app/modes/main_mode.h"
#include "app/movies/movie_player.h"
#include "app/setup.h"
#include "base/clock.h"
#include "base/error.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/tables/telemetry_data.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "platform/services/stand_in.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "tests/support/expected_error.h"
#include "tests/support/gamedata_test.h"
#include "tests/support/journey_test.h"
#include "tests/support/text_sizes.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

using platform::StandIn::Calls;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StartUpJourney : public JourneyTest {
protected:
    /// By their names in the settings.
    static List<std::string> AttributionEvents()
    {
        // A recorded call carries a token and no name, so each is looked up among the name and
        // token pairs of the settings. An event tracked twice is listed twice, and a token that
        // the settings lack adds nothing.
        List<std::string> names;
        const base::Json tokens = platform::Settings::Get("attribution.events");
        for (const base::Json& call : Calls("Attribution.TrackEvent")) {
            for (const auto& [name, token] : tokens.Members()) {
                if (token == call["token"])
                    names.Add(name);
            }
        }
        return names;
    }

    int GamedataDownloads() const
    {
        // Compares the end of the path, so whatever folders stand before the file name do not
        // matter.
        return Requests.FindAll([](const auto& request) { return request.Path.ends_with("gamedata.json.gzip"); })
            .Count();
    }

    static void Consent()
    {
        // The toggle comes first: the button alone does not count as consent, as the first test
        // shows.
        Tap("ConsentToggle");
        Tap("ConsentButton");
    }

    static std::string AwaitAlert()
    {
        // The long limit leaves room for the client's own repeated attempts, which come before it
        // reports a failure.
        Wait("UI/Windows/GenericPopupDialogue/Frame/Body/Note/Message", 300);
        return TextOf("UI/Windows/GenericPopupDialogue/Frame/Body/Note/Message");
    }
};

TEST_F(StartUpJourney, AFirstStartSignsInAsAGuestAndTheSecondUsesWhatItStored)
{
    Options.NoTutorial = true;
    Start();
    Wait("LogoSplash");
    RunFor(1.2);
    Snapshot("splash");

    WaitUntilTappable("ConsentToggle");
    RunFor(1);
    Snapshot("consent");
    // The toggle is still off, so neither this tap nor Back nor a long pause may pass for consent.
    Driver::Tap("ConsentButton");
    Back();
    engine::SetPaused(true);
    base::Clock::Advance(3600);
    engine::SetPaused(false);
    RunFor(1);
    EXPECT_THAT(Requests, IsEmpty()) << "Nothing may leave the device before the player agrees";
    Tap("PolicyButton");
    EXPECT_THAT(Calls("Browser.Open"), ElementsAre("https://zanth.example/privacy"));

    Consent();
    RunFor(0.6);
    Snapshot("title");
    EXPECT_NE(TextOf("LoadingText"), "");
    WaitForMode(GameModeType::MainMode);
    // Exactly one of each: a repeated request during sign-in would fail here as much as a missing
    // one.
    EXPECT_THAT(RequestsTo("/config.json"), SizeIs(1));
    EXPECT_THAT(RequestsTo("/user/guest"), SizeIs(1));
    EXPECT_THAT(RequestsTo("/user/consent"), SizeIs(1));
    EXPECT_EQ(GamedataDownloads(), 1);
    EXPECT_THAT(AttributionEvents(), testing::IsSupersetOf({"login", "install", "client_data"}));
    // Copied before the restart, to be held against what the next session reports.
    const std::string player = ClientManager::Instance()->User()->Id;
    const std::string deviceId = PlatformHelper::Instance()->DeviceID();

    Restart();
    WaitForMode(GameModeType::MainMode);
    EXPECT_EQ(ClientManager::Instance()->User()->Id, player);
    // The device's ID changes between the starts while the player stays the same, so the second
    // login must rest on the stored token and not on the device.
    EXPECT_NE(PlatformHelper::Instance()->DeviceID(), deviceId);
    EXPECT_THAT(RequestsTo("/config.json"), SizeIs(1));
    EXPECT_THAT(RequestsTo("/user/login/token"), SizeIs(1));
    EXPECT_THAT(RequestsTo("/user/guest"), IsEmpty());
    EXPECT_EQ(GamedataDownloads(), 0);
    EXPECT_THAT(AttributionEvents(), testing::IsSupersetOf({"login", "launch"}));
    // The install is reported by the first start alone; the second reports a launch in its place.
    EXPECT_THAT(AttributionEvents(), testing::Not(testing::Contains("install")));
}

TEST_F(StartUpJourney, ANewPlayerSeesTheIntroAndCanSkipIt)
{
    // NoTutorial is left unset here, which is what lets the intro play.
    Start();
    SignIn();
    RunFor(4);
    EXPECT_TRUE(MoviePlayer::Instance()->IsPlaying());
    EXPECT_FALSE(IsVisible("SkipButton"));

    // The skip button stays hidden until the movie itself is tapped.
    Driver::Tap("MoviePlayerScreen");
    Tap("SkipButton");
    EXPECT_TRUE(Setup::hasIntroMoviePlayed);
    EXPECT_TRUE(WindowsManager::Instance()->MainCanvas()->IsInView());
}

TEST_F(StartUpJourney, AServerInMaintenanceOrDownIsReportedAndTheButtonTriesAgain)
{
    Options.NoTutorial = true;
    Options.Language = "fr";
    // The smallest screen, where the buttons' words are drawn largest for their room.
    Options.Size = {800, 600};
    // Holds for every path and every attempt until the plan is cleared.
    Server().Plan().Drop("*", sandbox::Faults::Always);
    Start();
    Consent();
    EXPECT_EQ(AwaitAlert(), Localize("ID_ERROR_CONNECTION_NOT_AVAIL"));
    // Literal French, since the comparison with Localize above would hold in whatever language the
    // game had come up.
    EXPECT_EQ(TextOf("Motto"), "Que brillent les lanternes");
    RunFor(1);
    EXPECT_THAT(ButtonWordsOnMoreThanOneLine(), testing::IsEmpty());

    // The drop of all paths has to go first. The failure planned next is used up by one guest
    // login, so the last tap gets through without another clearing.
    Server().Plan().Clear();
    Server().Plan().Fail("/user/guest", ClientErrorCodes::STATUS_MAINTENANCE_MODE);
    Tap("First");
    // Both alerts use the same popup. Without this wait AwaitAlert could read the words of the one
    // just closed.
    WaitUntilGone("UI/Windows/GenericPopupDialogue");
    EXPECT_THAT(AwaitAlert(), testing::HasSubstr("maintenance"));
    RunFor(1);
    Snapshot("maintenance");
    EXPECT_THAT(ButtonWordsOnMoreThanOneLine(), testing::IsEmpty());

    Tap("First");
    WaitForMode(GameModeType::MainMode);
}

TEST_F(StartUpJourney, ADemandedUpdateLeadsToTheStorePage)
{
    Server().Plan().Fail("/user/guest", ClientErrorCodes::STATUS_FORCE_UPDATE);
    Start();
    Consent();
    EXPECT_EQ(AwaitAlert(), Localize("ID_ERROR_FORCE_UPDATE_MESSAGE"));
    // For this error the button opens the store's page, where the alerts of the maintenance test
    // try the login again.
    Tap("First");
    RunFor(1);
    EXPECT_THAT(Calls("Browser.Open"), ElementsAre("https://store.zanth.example/app"));
}

TEST_F(StartUpJourney, AFatalErrorLeadsThroughTheTitleScreenBackToTheHub)
{
    StartInHub();
    ClientManager::Instance()->RenewToken();
    // The game is in MainMode already, so waiting for that alone would succeed at once. The title
    // screen must be seen first, and it signs in again without a tap.
    WaitForMode(GameModeType::TitleScreenMode);
    WaitForMode(GameModeType::MainMode);
    EXPECT_TRUE(ClientManager::Instance()->IsClientReady());
}

TEST_F(StartUpJourney, ASwitchOfModesReportsItsWholeSeconds)
{
    StartInHub();
    // Replaces the telemetry table with the one row for this event, so that the test does not hang
    // on what the game data lists.
    Tables()->Telemetry
        = GamedataTest::Make<QEL::Client::Gamedata::TelemetryWrapper>("{pk: id, items: [{id: modeswitch}]}");
    const float start = engine::Time::Fixed();
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainMode::Config>(), nullptr, true);
    // The switch goes from MainMode to MainMode, so the wait below means something only once the
    // manager has begun it.
    RunUntil([] { return GameModeManager::Instance()->IsBusy(); });
    WaitForMode(GameModeType::MainMode);
    // The cast cuts the fraction off: a switch of 2.9 seconds is expected as 2.
    const int seconds = static_cast<int>(engine::Time::Fixed() - start);
    RunFrames(2);

    const base::Json record = RequestsTo("/analytics").back().Body;
    EXPECT_EQ(record["str_1"], "MainMode (MainMode)");
    EXPECT_EQ(record["num_1"], seconds);
}

TEST_F(StartUpJourney, AKoreanPlayerMustTickBothTerms)
{
    Options.Language = "kr";
    Start();
    // Ticks one of the two. The taps after it try to go on, decline, and come back from the
    // reminder that both are needed.
    Tap("TermsRow/Tick");
    EXPECT_EQ(TextOf("KoreaTerms/Ribbon/Title"), "이용약관");
    Snapshot("terms");
    Tap("AcceptButton");
    Tap("KoreaTermsCheckBoxes/Buttons/BackButton");
    Tap("DeclineButton");
    Tap("KoreaTermsMustAgree/Buttons/BackButton");
    // With one box ticked the start has not gone far enough to create the windows.
    EXPECT_FALSE(WindowsManager::Instance());

    // The terms are not ticked again, so their tick must have survived the detour through
    // declining.
    Tap("PrivacyRow/Tick");
    Tap("AcceptButton");
    Wait("Rating");
    RunFor(1.5);
    Snapshot("korean_title");

    Restart();
    // No box is ticked in this session: the agreement was stored.
    Wait("Rating");
}

TEST_F(StartUpJourney, ADeniedStoragePermissionIsAskedForAgain)
{
    // API level 23 is the first at which Android asks for such permissions while the app runs.
    platform::Settings::Override("device.sdk_level", 23);
    platform::Settings::Override("device.grants_storage", false);
    Start();
    Tap("AskButton");
    RunFor(0.2);
    Snapshot("permission");
    Tap("AskButton");
    Tap("SettingsButton");
    // The second refusal is remembered, and from then on the way leads through the system's
    // settings.
    EXPECT_EQ(platform::Preferences::GetInt("denied_google_twice"), 1);
    EXPECT_THAT(Calls("Permissions.OpenAppSettings"), SizeIs(1));
    EXPECT_THAT(Calls("ExpansionFiles.Fetch"), IsEmpty());

    platform::Settings::Override("device.grants_storage", true);
    platform::Settings::Override("device.expansion_download_seconds", 5);
    Tap("AskButton");
    // Four of the download's five seconds: the splash must still be waiting for the files.
    RunFor(4);
    EXPECT_FALSE(IsVisible("LogoSplash"));
    Wait("LogoSplash");
    // Two requests were refused and the third was granted.
    EXPECT_THAT(Calls("Permissions.RequestExternalStorage"), SizeIs(3));

    Restart();
    Wait("LogoSplash", 1);
    EXPECT_THAT(Calls("Permissions.RequestExternalStorage"), IsEmpty());
}

TEST_F(StartUpJourney, OfflineTheTitleScreenTriesNoLogin)
{
    // Stored consent keeps the consent screen out of the way, so the lack of requests below is
    // owed to offline mode.
    platform::Preferences::SetInt("Consent", 1);
    Setup::OfflineMode = true;
    Start();
    WaitForMode(GameModeType::TitleScreenMode);
    EXPECT_FALSE(LoginManager::Instance());
    EXPECT_THAT(Requests, IsEmpty());
}

TEST_F(StartUpJourney, AnExceptionReachesTheCrashReporter)
{
    Start();
    RunFrames(2);
    // Declared ahead of the logging, so that it is in force for both messages, which share the
    // word.
    const ExpectedError expected("torn");
    base::LogError("torn page");
    base::LogException(base::Error("torn map"));
    RunFrames(2);
    // The logged error stays out of the exception reports; the exception arrives once.
    EXPECT_THAT(Calls("CrashReports.RecordException"), ElementsAre("torn map"));
}

TEST_F(StartUpJourney, QuittingAtAnyMomentOfTheLoginIsClean)
{
    platform::Preferences::SetInt("Consent", 1);
    Start();
    for (const int frames : {0, 1, 3, 6, 10}) {
        // Gives every round the same starting point for its count of frames. The manager is tested
        // first, since it may not exist yet right after a restart.
        RunUntil([] { return GameModeManager::Instance() && GameModeManager::Instance()->GameModeObject(); });
        RunFrames(frames);
        Restart();
    }
    // After five logins cut short at different frames, an ordinary one must still succeed.
    SignIn();
}

}  // namespace
