/*
 * Opens the options window in the hub and follows its choices through closing, restarting, signing
 * in and logging out. Launch options and platform overrides set the scene; the checks then read
 * the screen, the requests heard by the server and the platform calls recorded under Calls. A
 * restart shows what was really kept, and comparing user ids and access tokens shows whose session
 * is running. The rating question, the recording controls and the version line are tested here as
 * well.
 */
#include "app/options/support_details.h"
#include "app/rating/rate_my_app_util.h"
#include "app/recording/replay_kit_countdown_controller.h"
#include "app/recording/replay_kit_group_controller.h"
#include "app/recording/replay_manager.h"
#include "base/format.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "platform/services/stand_in.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "presentation/audio/audio_manager.h"
#include "progression/products_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/text_sizes.h"

namespace {

namespace CM = ConstantsManager::CM;
using platform::StandIn::Calls;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class OptionsJourney : public JourneyTest {
protected:
    /// The hub may greet the player with a popup of its own.
    static void OpenAlone(std::string_view path)
    {
        // The frames between closing and opening let the greeting popup go before the new window
        // comes up.
        WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
        RunFrames();
        WindowsManager::Instance()->OpenWindow(path, UILayer::POPUP);
        RunFor(0.5);
    }

    static void OpenOptions() { OpenAlone(CM::OPTIONS_TEMPLATE); }

    // Closing is what sends changed settings to the server, so time runs on afterwards for the
    // request to leave.
    static void CloseOptions()
    {
        Back();
        RunFor(1);
    }

    void RestartInHub()
    {
        Restart();
        WaitForMode(GameModeType::MainMode);
    }

    /// Whether a good moment leads to the question.
    static bool IsAskedForRating()
    {
        // This is more than a query: it raises the flag, triggers the question and, when the
        // answer is true, leaves the popup open for the caller to deal with.
        RateMyAppUtil::Flag();
        RateMyAppUtil::Trigger();
        RunFor(0.5);
        return WindowsManager::Instance()->IsWindowOpen(CM::RATE_MY_APP_TEMPLATE);
    }

    // Changes the client's copy only. The server doesn't hear of it, so a test that exchanges data
    // with the server sets the level again.
    static void SetLevel(int level) { ClientManager::Instance()->UserStat()->Level = level; }
};

TEST_F(OptionsJourney, VolumesAndTheGraphicsLevelSurviveARestart)
{
    // Written before the start so that the selector begins at a known step: 0 shows "Lowest", and
    // two taps on Next lead to "Medium".
    platform::Preferences::SetInt("PlayerGFXLevelSetting", 0);
    StartInHub();
    OpenOptions();
    Snapshot("options_account");
    EXPECT_EQ(TextOf("UserName"), ClientManager::Instance()->User()->Nickname);

    Tap("Tabs/OptionsButton");
    // A tap on the slider lands at its middle, which is where the 0.5 in the checks below comes
    // from.
    Tap("SfxSlider");
    EXPECT_EQ(TextOf("GFXSelector/Socket"), "Lowest");
    Tap("GFXSelector/Next");
    Tap("GFXSelector/Next");
    RunFor(0.5);
    Snapshot("options_settings");
    EXPECT_FALSE(IsVisible("AccountButton/Face/Selected"));
    // The interface sounds follow the effects slider, so their volume is 0.5 as well.
    EXPECT_NEAR(AudioManager::Instance()->GetVolume(AudioManager::UI), 0.5f, 0.01f);
    // Nothing is sent while the window is open. The slider and both graphics steps go out together
    // in one request on closing.
    EXPECT_THAT(RequestsTo("/settings/options"), IsEmpty());
    CloseOptions();
    EXPECT_THAT(RequestsTo("/settings/options"), SizeIs(1));

    RestartInHub();
    EXPECT_NEAR(AudioManager::Instance()->GetVolume(AudioManager::SFX), 0.5f, 0.01f);
    // The music slider was never touched, so its volume must come back as it was.
    EXPECT_EQ(AudioManager::Instance()->GetVolume(AudioManager::MUSIC), 1);
    OpenOptions();
    Tap("Tabs/OptionsButton");
    RunFor(0.5);
    EXPECT_NEAR(Get<engine::Slider>("SfxSlider")->Value(), 0.5f, 0.01f);
    EXPECT_EQ(TextOf("GFXSelector/Socket"), "Medium");
}

TEST_F(OptionsJourney, ThePatronTabTellsOfTheTreeAndLeadsToTheStore)
{
    StartInHub();
    OpenOptions();
    Tap("Tabs/VipButton");
    RunFor(0.5);
    Snapshot("options_patron");
    EXPECT_TRUE(IsVisible("VipPanel"));
    EXPECT_FALSE(IsVisible("AccountPanel"));
    EXPECT_FALSE(IsVisible("OptionsPanel"));
    EXPECT_EQ(TextOf("VipStatus"), Localize("ID_18_1_VIP_NONE"));
    Tap("VipStoreButton");
    Wait("SpecialsButton");
    // The way to the store also has to close the options, or the next OpenOptions would not start
    // afresh.
    WaitUntilGone("18.1_Options");
    Snapshot("options_patron_store");

    // A patron is thanked, and offered nothing more.
    const Ptr<Product> tree = ProductsManager::Instance()->GetProductById("tree_paid");
    // Set straight on the product, so no purchase is played. Of the 5.5 days left the tab shows 5
    // whole ones, and the spare half day keeps the time the test takes from turning that into 4.
    tree->SubscriptionExpiresAt = CurrentPlayer::ServerTime() + 5.5 * 24 * 3600;
    OpenOptions();
    Tap("Tabs/VipButton");
    RunFor(0.5);
    Snapshot("options_patron_held");
    EXPECT_EQ(TextOf("VipStatus"), Format(Localize("ID_18_1_VIP_ACTIVE"), 5));
    EXPECT_FALSE(IsVisible("VipStoreButton"));
    Tap("Tabs/AccountButton");
    EXPECT_FALSE(IsVisible("VipPanel"));
}

TEST_F(OptionsJourney, AFrenchPlayerGetsFrenchTextsAndPagesAndCanWatchTheIntro)
{
    // Language and size are launch options, so they have to be set before StartInHub.
    Options.Language = "fr";
    Options.Size = {1024, 768};
    StartInHub();
    OpenOptions();
    Snapshot("options_french");
    EXPECT_EQ(TextOf("AccountButton"), "Compte");

    // ElementsAre compares in order, so the links are tapped in the order of the list below. Only
    // the terms page has the language in its path.
    for (const char* link : {"Footer/Terms", "Links/Forums", "Links/Wiki", "Links/Help"})
        Tap(link);
    EXPECT_THAT(Calls("Browser.Open"),
        ElementsAre("https://zanth.example/fr/terms", "https://community.zanth.example/join",
            "https://wiki.zanth.example", "https://support.zanth.example/faq"));
    // The help link passes the player's id along with the support call, besides opening its page.
    EXPECT_EQ(Calls("Support.ShowFAQs").back()["hs-custom-metadata"]["User Id"], ClientManager::Instance()->User()->Id);

    Tap("Links/Intro");
    RunFor(5);
    Snapshot("options_intro");
    EXPECT_FALSE(IsVisible("AccountButton"));
    // Back does not finish the intro by itself here; the skip button is tapped after it.
    Back();
    Tap("SkipButton");
    RunFor(1);
    EXPECT_TRUE(IsTappable("AccountButton"));
}

TEST_F(OptionsJourney, OnTheSmallestScreenEveryFrenchButtonWordStaysOnOneLine)
{
    Options.Language = "fr";
    Options.Size = {800, 600};
    StartInHub();
    OpenOptions();
    // Each tab is opened in turn, because only the chosen tab's panel is visible and the words of
    // the others could not be measured.
    for (const char* tab : {"Tabs/AccountButton", "Tabs/VipButton", "Tabs/OptionsButton"}) {
        Tap(tab);
        RunFor(0.5);
        EXPECT_THAT(ButtonWordsOnMoreThanOneLine(Find("18.1_Options")), IsEmpty()) << tab;
    }

    Tap("Tabs/AccountButton");
    Tap("LogOutButton");
    RunFor(1);
    Snapshot("options_french_log_out");
    EXPECT_EQ(TextOf("Buttons/First"), "Se déconnecter");
    // The checks are limited to the alert, leaving out the options window behind it.
    const Ref<SceneObject> alert = Find("GenericPopupDialogue");
    EXPECT_THAT(ButtonWordsOnMoreThanOneLine(alert), IsEmpty());
    EXPECT_THAT(TextsTooSmallToRead(alert), IsEmpty());
    // Side by side, inside the alert.
    const engine::Rect leave = engine::ScreenRectOf(Find("Buttons/First"));
    const engine::Rect stay = engine::ScreenRectOf(Find("Buttons/Second"));
    const engine::Rect frame = engine::ScreenRectOf(Find("GenericPopupDialogue/Frame"));
    EXPECT_LE(leave.Max().x, stay.x);
    EXPECT_GE(leave.x, frame.x);
    EXPECT_LE(stay.Max().x, frame.Max().x);
}

/// On the smallest window and the common ones.
class OptionsOnScreen : public OptionsJourney, public testing::WithParamInterface<glm::ivec2> {};

// The player's row, the sign-in row and the round links stand one below the other, none on another's edge, and all
// on the page.
TEST_P(OptionsOnScreen, TheAccountPagesRowsStandApartOnThePage)
{
    Options.Size = GetParam();
    StartInHub();
    OpenOptions();
    Snapshot(fmt::format("options_account_{}x{}", GetParam().x, GetParam().y));
    const engine::Rect page = engine::ScreenRectOf(Find("18.1_Options/Frame/Body/Page"));
    List<std::pair<std::string, engine::Rect>> rows;
    for (const char* row : {"AccountPanel/Player", "AccountPanel/Account", "AccountPanel/Links"})
        rows.Add({row, engine::ScreenRectOf(Find(row))});
    for (int i = 0; i < rows.Count(); ++i) {
        const auto& [name, rect] = rows[i];
        // The part of the row on the page must be as high as the row. A row 80 high with its last
        // 10 below the page would give 70. Only the height is compared, so this says nothing about
        // the sides.
        EXPECT_EQ(page.Intersection(rect).height, rect.height) << name << " leaves the page";
        // Starting at i + 1 takes each pair once: 0 with 1, 0 with 2, then 1 with 2.
        for (int j = i + 1; j < rows.Count(); ++j) {
            const engine::Rect shared = rect.Intersection(rows[j].second);
            // Rows may touch or share up to one pixel in either direction. A strip 300 wide and 1
            // high passes, one 2 high fails.
            EXPECT_FALSE(shared.width > 1 && shared.height > 1)
                << name << " and " << rows[j].first << " share " << shared.height << " px";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OptionsOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(OptionsJourney, SigningInLinksTheAccountAndSigningOutLasts)
{
    StartInHub();
    const std::string player = ClientManager::Instance()->User()->Id;
    // Chooses which game account the platform reports. It is set before the sign-in tap, which
    // links that account to the guest.
    platform::Settings::Override("game_services.player", "wren");
    OpenOptions();
    Tap("SignInButton");
    Wait("DisconnectButton");
    EXPECT_THAT(RequestsTo("/user/link/google"), SizeIs(1));

    RestartInHub();
    // After the link, the next start signs in through the game account and must arrive at the same
    // player.
    EXPECT_THAT(RequestsTo("/user/login/play"), SizeIs(1));
    EXPECT_THAT(Calls("GameServices.RequestPlayerStats"), SizeIs(1));
    EXPECT_EQ(ClientManager::Instance()->User()->Id, player);
    OpenOptions();
    Tap("DisconnectButton");

    RestartInHub();
    // Disconnecting has to outlast the restart: the game must not even ask the platform to sign
    // in, while the player stays the same.
    EXPECT_THAT(Calls("GameServices.Authenticate"), IsEmpty());
    EXPECT_EQ(ClientManager::Instance()->User()->Id, player);

    // A different game account this time, so signing in raises the question whether to switch. The
    // second button declines.
    platform::Settings::Override("game_services.player", "robin");
    OpenOptions();
    Tap("SignInButton");
    Tap("Buttons/Second");
    RunFor(1);
    // The play login counted earlier came before the last restart, so the list must be empty for
    // the present run.
    EXPECT_THAT(RequestsTo("/user/login/play"), IsEmpty()) << "The switch to the other account was declined";
}

TEST_F(OptionsJourney, LoggingOutSignsInAgainFromTheTitleAndNothingLeavesWithTheOldToken)
{
    // The calendar and its letters come with each login, so the hub has screens of its own to open.
    WithLoginGifts = true;
    StartInHub();
    const std::string player = ClientManager::Instance()->User()->Id;
    const std::string token = ClientManager::GetAccessToken();
    // With an empty token the header comparisons below would prove nothing, so the test stops
    // here.
    ASSERT_FALSE(token.empty());
    OpenOptions();

    Tap("LogOutButton");
    // The second button is the one that stays. Mode and token must both be as before.
    Tap("Buttons/Second");
    RunFor(1);
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::MainMode) << "Staying changes nothing";
    EXPECT_EQ(ClientManager::GetAccessToken(), token);

    Tap("LogOutButton");
    Snapshot("options_log_out");
    // Counted before the confirming tap, so that every request made from the log-out on is looked
    // at.
    const int heard = Requests.Count();
    Tap("Buttons/First");
    RunUntil([] { return GameModeManager::Instance()->CurrentModeType == GameModeType::TitleScreenMode; });
    WaitForMode(GameModeType::MainMode);

    List<std::string> signIns;
    for (int i = heard; i < Requests.Count(); ++i) {
        // Covers late requests from the hub's screens as well as the new login: none may still
        // carry the token of the ended session.
        EXPECT_NE(Requests[i].Header("qel-token"), token) << Requests[i].Path;
        if (Requests[i].Path.starts_with("/user/login"))
            signIns.Add(Requests[i].Path);
    }
    // Exactly one sign-in is allowed, and by the guest path, so a repeated login fails here too.
    EXPECT_THAT(signIns, ElementsAre("/user/login/guest")) << "The guest comes back by the guest token";
    EXPECT_EQ(ClientManager::Instance()->User()->Id, player);
    EXPECT_NE(ClientManager::GetAccessToken(), token);

    // The screens after it work on the new session.
    OpenOptions();
    EXPECT_EQ(TextOf("UserName"), ClientManager::Instance()->User()->Nickname);
    CloseOptions();
    // Entering the campaign shows that the new session is usable beyond the options window.
    Tap("AdventureButton");
    WaitForMode(GameModeType::CampaignMode);
}

TEST_F(OptionsJourney, APlayerWithAPlatformAccountLogsOutAndComesBackToIt)
{
    StartInHub();
    const std::string player = ClientManager::Instance()->User()->Id;
    platform::Settings::Override("game_services.player", "wren");
    OpenOptions();
    Tap("SignInButton");
    Wait("DisconnectButton");
    // Taken after linking, so it is the token in use at the moment of logging out.
    const std::string token = ClientManager::GetAccessToken();

    Tap("LogOutButton");
    const int heard = Requests.Count();
    Tap("Buttons/First");
    RunUntil([] { return GameModeManager::Instance()->CurrentModeType == GameModeType::TitleScreenMode; });
    WaitForMode(GameModeType::MainMode);
    for (int i = heard; i < Requests.Count(); ++i)
        EXPECT_NE(Requests[i].Header("qel-token"), token) << Requests[i].Path;
    // The return goes through the game account, where a plain guest would come back by the guest
    // login.
    EXPECT_THAT(RequestsTo("/user/login/play"), SizeIs(1));
    EXPECT_EQ(ClientManager::Instance()->User()->Id, player);
}

// Signed out of the game account that holds the guest's token, a player has nothing left to sign in with.
TEST_F(OptionsJourney, LoggingOutWhenSignedOutOfTheGameAccountWarnsOfANewTravellerAndSaysTheWayBack)
{
    StartInHub();
    const std::string player = ClientManager::Instance()->User()->Id;
    platform::Settings::Override("game_services.player", "wren");
    OpenOptions();
    Tap("SignInButton");
    Wait("DisconnectButton");
    // Reads the popup afresh at each call, as several different questions appear under the same
    // object name in this test.
    const auto question = [] { return TextOf("GenericPopupDialogue/Frame/Body/Note/Message"); };
    Tap("LogOutButton");
    EXPECT_EQ(question(), Localize("ID_18_1_LOG_OUT_MESSAGE")) << "The game account signs the player in again";
    Tap("Buttons/Second");
    RunFor(1);

    // With the game account disconnected, the same button must now bring the warning in place of
    // the ordinary question.
    Tap("DisconnectButton");
    Tap("LogOutButton");
    RunFor(0.5);
    Snapshot("options_log_out_new_traveller");
    EXPECT_EQ(question(), Localize("ID_18_1_LOG_OUT_NEW_TRAVELLER"));
    Tap("Buttons/First");
    // ASSERT stops the test if the title is never reached, since the taps that follow would then
    // have nothing to hit.
    ASSERT_TRUE(RunUntil([] { return GameModeManager::Instance()->CurrentModeType == GameModeType::TitleScreenMode; }));
    // A new account asks for consent.
    Tap("ConsentToggle");
    Tap("ConsentButton");
    WaitForMode(GameModeType::MainMode);
    EXPECT_NE(ClientManager::Instance()->User()->Id, player) << "A new traveller, as the question said";

    // The way back that it names: Sign in on the account page, then the switch to the saved game.
    OpenOptions();
    Tap("SignInButton");
    ASSERT_TRUE(RunUntil([&] { return IsVisible("GenericPopupDialogue"); }));
    EXPECT_EQ(question(), Localize("ID_GLOBAL_GOOGLE_PLAY_SWITCH_ACCOUNT"));
    Tap("Buttons/First");
    // The switch question and the closing message use the same popup, so visibility alone can't
    // tell them apart. It is checked first all the same, because the text can't be read while no
    // popup is up.
    ASSERT_TRUE(
        RunUntil([&] { return IsVisible("GenericPopupDialogue") && question() == Localize("ID_FORCEQUIT_MESSAGE"); }));
    // The game closes, and the player opens it again.
    Driver::Tap("Buttons/First");
    RestartInHub();
    // The id noted at the very beginning is back, so the first player was kept while the new one
    // played.
    EXPECT_EQ(ClientManager::Instance()->User()->Id, player);
}

TEST_F(OptionsJourney, TheRatingIsAskedForFromLevelSixOnceADayUntilItIsSettled)
{
    StartInHub();
    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    SetLevel(5);
    // Level 5 is the last one below the limit: the question stays away and no flag is left behind
    // for later.
    EXPECT_FALSE(IsAskedForRating());
    EXPECT_FALSE(RateMyAppUtil::IsFlagged());

    SetLevel(6);
    ASSERT_TRUE(IsAskedForRating());
    Snapshot("rate_question");
    // Closing the question without an answer leaves it unsettled, so it may come again.
    Back();
    RunFor(1);
    // The hours add up: the first step is 23 hours after the question, the second 23 + 2 = 25.
    // Only the latter is more than a day, so only there is the question expected.
    for (const auto& [hours, isAsked] : {std::pair{23, false}, {2, true}}) {
        Server().SetNow(Server().Now() + hours * 3600);
        // The heartbeat lets the client hear of the server's moved clock. The level is set again
        // afterwards in case the answer brings the server's own.
        ClientManager::Instance()->HeartbeatCall();
        RunFrames(3);
        SetLevel(6);
        ASSERT_EQ(IsAskedForRating(), isAsked);
    }

    Tap("VeryMuch");
    Snapshot("rate_stars");
    Tap("RateButton");
    RunFor(1);
    EXPECT_THAT(Calls("Browser.Open"), ElementsAre("https://store.zanth.example/app"));
    RestartInHub();
    // Once the player has gone to rate, the question must stay switched off after a restart too.
    EXPECT_FALSE(RateMyAppUtil::Enabled());
}

TEST_F(OptionsJourney, TheRecordButtonFollowsTheCaptureOverlay)
{
    StartInHub();
    ReplayManager::StartCaptureIntent();
    // Without support for capture the call must not reach the platform at all.
    EXPECT_THAT(Calls("Activity.Call"), testing::Not(testing::Contains("StartCaptureIntent")));

    platform::Settings::Override("activity.IsCaptureSupported", true);
    const auto indicator = Instantiate<ReplayKitGroupController>("ui/kit/record_button");
    ReplayManager::StartCaptureIntent();
    EXPECT_EQ(Calls("Activity.Call").back(), "StartCaptureIntent");
    EXPECT_FALSE(indicator->GlowObject->IsActiveSelf());

    // Set before the message is sent, so that a handler asking for the overlay's state finds it
    // open.
    platform::Settings::Override("activity.IsCaptureOverlayOpen", true);
    ClientManager::Instance()->Object()->SendMessage("OnCaptureStateChanged", std::string("2"));
    EXPECT_TRUE(indicator->GlowObject->IsActiveSelf());
    EXPECT_EQ(indicator->RecordText->GetText(), "Recording");
    // While the overlay is open, the same call brings up a popup.
    ReplayManager::StartCaptureIntent();
    Wait("GenericPopupDialogue");
}

TEST_F(OptionsJourney, TheRecordingChoicesAreKeptAndAFirstBroadcastIsWarnedOf)
{
    StartInHub();
    OpenAlone(CM::REPLAY_KIT_OPTIONS_MENU_PREFAB);
    // A tap turns each box over. The record box ends up unchecked, and the microphone, which is
    // checked again after the restart, ends up on.
    for (const char* box : {"RecordCheckbox", "BroadcastCheckbox", "MicrophoneCheckbox"})
        Tap(box);
    Snapshot("recording_options");
    EXPECT_FALSE(IsVisible("RecordCheckbox/Face/Box/CheckedMark"));
    Tap("Confirm");
    // Confirming with broadcast chosen brings a warning first, and its first button accepts it.
    Tap("Buttons/First");

    RestartInHub();
    EXPECT_TRUE(ReplayKitOptions::GetReplayKitOptions().MicrophoneEnabled);
    EXPECT_FALSE(ReplayKitOptions::EnableCamera());

    ReplayKitCountdownController::ShowCountdown(ReplayKitOptions::RecordType::RECORD);
    // The times fit a count from 3, one step a second: at 1.5 it shows "2", and at 1.5 + 2 = 3.5
    // it is over and the action text has taken its place.
    RunFor(1.5);
    EXPECT_EQ(TextOf("CountText"), "2");
    RunFor(2);
    EXPECT_EQ(TextOf("ActionText"), "Recording");
    WaitUntilGone("ActionText", 2);
}

// Needs no running game, so it is a plain TEST. The server's name gives the tag: staging becomes
// STG, dev-03 becomes DEV3 without the zero, and a bare local server gets none. Of the hash only
// the last seven characters are shown, here "9abcdef"; an empty hash adds nothing after "GD".
TEST(VersionLine, TagsTheServerAndEndsWithTheHash)
{
    EXPECT_EQ(VersionLine("https://staging-blue.example", "0123456789abcdef"), "Version: STG34042.GD9abcdef");
    EXPECT_EQ(VersionLine("https://dev-03.example", "0123456789abcdef"), "Version: DEV334042.GD9abcdef");
    EXPECT_EQ(VersionLine("http://127.0.0.1", ""), "Version: 34042.GD");
}

}  // namespace
