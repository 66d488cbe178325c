/*
 * Drives the signed-in client against a sandbox server that is told to fail, and checks what the
 * player sees and what the connection does next. A planned fault answers a request, the error
 * becomes an alert or stays silent, and confirming a fatal alert raises the title screen's
 * `autoLogin` flag. That flag is static and outlives a single alert, so the tests lower it before
 * they look for it. Time moves just when a test runs it, which is why the waits are exact numbers.
 */
#include "app/screens/title_screen_controller.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/services/user_service.h"
#include "tests/support/client_test.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"

#include <span>

namespace {

using base::Json;
using QEL::Stavik::UI::Alert;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string Heartbeat = "/user/heartbeat";
constexpr int Always = sandbox::Faults::Always;

class ClientErrors : public SignedInTest {
protected:
    /// The alert's message, once an alert would have finished opening; empty without one.
    static std::string AlertMessage()
    {
        RunFor(0.6);
        return IsVisible("Message") ? TextOf("Message") : "";
    }

    // The wait after the tap lets the alert finish closing, so that the next look does not find
    // the old message.
    static void Confirm()
    {
        Tap("First");
        RunFor(0.6);
    }

    // Plans one error for the heartbeat and sends one, so the message belongs to that error.
    std::string MessageFor(const Json& error)
    {
        Sandbox.Plan().FailWith(Heartbeat, error);
        Manager()->HeartbeatCall();
        return AlertMessage();
    }

    // `Message` is a localization key, and an empty one means that no alert may appear. `IsFatal`
    // stands for two results: the connection is gone, and confirming leads back to the title.
    struct Case {
        const char* Error;
        const char* Message;
        bool IsFatal;
    };

    /// Each error answers a request that `send` makes to the path, and is told by its message.
    void ExpectAlerts(std::span<const Case> cases, const std::string& path, const std::function<void()>& send)
    {
        for (const Case& expected : cases) {
            SCOPED_TRACE(expected.Error);
            // A fatal row before this one left the flag up, and the check after the confirmation
            // would then pass by itself.
            UI::TitleScreenController::autoLogin = false;
            Sandbox.Plan().FailWith(path, Json::Parse(expected.Error));
            send();
            const std::string shown = AlertMessage();
            EXPECT_EQ(shown, Localize(expected.Message));
            EXPECT_EQ(Manager()->IsConnected(), !expected.IsFatal);
            // A silent error leaves nothing to confirm, and the connection still stands for the
            // next row.
            if (shown.empty())
                continue;

            EXPECT_FALSE(IsVisible("CloseButton"));
            Snapshot(expected.Message);
            Confirm();
            EXPECT_EQ(UI::TitleScreenController::autoLogin, expected.IsFatal);
            // The fatal error ended the session, so the next row needs a new one before its
            // request can go out.
            if (expected.IsFatal)
                SignIn();
        }
    }
};

TEST_F(ClientErrors, EachKindOfErrorGetsItsAlert)
{
    // For 430 and 440 the status outweighs the flags beside it: a silent 430 still alerts and is
    // fatal, while a 440 marked fatal keeps the connection. With 400, the flags decide.
    const Case cases[] = {
        {R"({"statusCode": 400, "message": "ID_ERROR_CANNOT_PAY", "silent": true})", "", false},
        {R"({"statusCode": 409, "message": "ID_ERROR_CANNOT_PAY"})", "ID_ERROR_CANNOT_PAY", false},
        {R"({"statusCode": 400, "message": "ID_ERROR_CANNOT_PAY", "fatal": true})", "ID_ERROR_CANNOT_PAY", true},
        {R"({"statusCode": 430, "silent": true})", "ID_ERROR_MAINTENANCE_MODE", true},
        {R"({"statusCode": 440, "fatal": true})", "ID_ERROR_FORCE_UPDATE_MESSAGE", false},
        {R"({"statusCode": 450})", "ID_ERROR_INVALID_SESSION", true},
    };
    ExpectAlerts(cases, Heartbeat, [] { Manager()->HeartbeatCall(); });
}

TEST_F(ClientErrors, AMessageWithoutWordsIsToldByTheClassOfItsStatus)
{
    // A message that has no entry in the game's texts falls back on its status: the 500s tell of
    // an unavailable server, the 400s of a refusal. The fallback changes just the words, so
    // `fatal` still counts.
    const Case cases[] = {
        {R"({"statusCode": 500, "message": "ID_ERROR_SERVER"})", "ID_ERROR_SERVER_UNAVAIL", false},
        {R"({"statusCode": 503, "message": "Service Unavailable"})", "ID_ERROR_SERVER_UNAVAIL", false},
        {R"({"statusCode": 500, "message": "ID_ERROR_X", "fatal": true})", "ID_ERROR_SERVER_UNAVAIL", true},
        {R"({"statusCode": 400, "message": "ID_ERROR_X"})", "ID_ERROR_REFUSED", false},
        {R"({"statusCode": 404, "message": "Not Found"})", "ID_ERROR_REFUSED", false},
        {R"({"statusCode": 409, "message": ""})", "ID_ERROR_REFUSED", false},
        {R"({"statusCode": 400, "message": "ID_ERROR_X", "fatal": true})", "ID_ERROR_REFUSED", true},
        // Words that the game has are its own, whatever the status.
        {R"({"statusCode": 500, "message": "ID_ERROR_NODE_LOCKED"})", "ID_ERROR_NODE_LOCKED", false},
        {R"({"statusCode": 403, "message": "ID_ERROR_NOT_GUILD_LEADER"})", "ID_ERROR_NOT_GUILD_LEADER", false},
    };
    ExpectAlerts(cases, "/user/stat", [] { Manager()->UserService()->GetUserStat([](auto) {}); });
}

TEST_F(ClientErrors, AFatalErrorClearsTheThrobbersOfTheRequestsThatItCancels)
{
    // The answer is held for 5 seconds and the error strikes after 1, so the request is still
    // under way when it is canceled.
    Sandbox.Plan().Stall(Heartbeat, 5);
    Answer<> canceled;
    Manager()->HeartbeatCall(canceled.Done());
    WindowsManager::ShowThrobber("default_throbber", true);
    RunFor(1);

    ClientErrorManager::HandleFatalError("ID_ERROR_SERVER_UNAVAIL");
    // A second fatal error must not replace the words of the first, which names the cause.
    ClientErrorManager::HandleFatalError("ID_ERROR_ABORTED");
    EXPECT_EQ(AlertMessage(), Localize("ID_ERROR_SERVER_UNAVAIL"));
    EXPECT_THAT(Throbbers(), IsEmpty());

    // Whoever showed the throbber still hides it later, after the fatal error has already cleared
    // it. That extra hide must do no harm to the count.
    WindowsManager::ShowThrobber("default_throbber", false);
    Confirm();
    // This runs past the moment when the held answer was due, and the canceled request's callback
    // must still stay quiet.
    RunFor(5);
    EXPECT_THAT(Throbbers(), IsEmpty());
    EXPECT_EQ(canceled.Calls(), 0);
}

TEST_F(ClientErrors, AFatalErrorOverAScreensAlertStaysOnTopOfEverything)
{
    // A screen's question on the generic template, as a popup, which a change of mode would sweep away.
    Alert::Show({.Title = "Sell?",
        .Message = "For 10 essence",
        .WindowActions = {[] {}, [] {}},
        .ButtonInfo = {"Yes", "No"},
        .UILayer = UILayer::POPUP});
    RunFor(0.6);
    ClientErrorManager::HandleFatalError("ID_ERROR_CANNOT_CONNECT");
    // Sweeping the popup layer takes the screen's question away, but the fatal alert has to
    // survive it.
    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    WindowsManager::Instance()->RefreshDimmer();

    EXPECT_EQ(AlertMessage(), Localize("ID_ERROR_CANNOT_CONNECT"));
    // The question had two buttons and the fatal alert has one, so a visible second button would
    // mean that the wrong alert is on top.
    EXPECT_FALSE(IsVisible("Second"));
    UI::TitleScreenController::autoLogin = false;
    Confirm();
    EXPECT_TRUE(UI::TitleScreenController::autoLogin);
}

TEST_F(ClientErrors, AfterTheServerEndsTheSessionNothingLeavesAndTheScreensKeepTheirPlayer)
{
    for (const int status : {430, 450}) {
        SCOPED_TRACE(status);
        const auto player = Manager()->User();
        // This request is under way when the next one ends the session, so its answer falls due
        // under the alert.
        Sandbox.Plan().Stall(Heartbeat, 2);
        Answer<> pending;
        Manager()->HeartbeatCall(pending.Done());
        Sandbox.Plan().Fail("/gifts", status);
        Answer<> ending;
        Manager()->Client()->At("/gifts")->Get(ending.Done());
        const std::string message = AlertMessage();
        EXPECT_EQ(message, Localize(status == 430 ? "ID_ERROR_MAINTENANCE_MODE" : "ID_ERROR_INVALID_SESSION"));
        // Taken after the session has ended: from here to the next sign-in the number must not
        // grow.
        const int heard = Requests.Count();

        // What the screens under the alert go on doing: their requests, their timers, their own errors.
        Answer<> late;
        Manager()->Client()->At("/user/stat")->Get(late.Done());
        Manager()->Client()->At("/analytics")->Background()->Post();
        Manager()->HeartbeatCall(late.Done());
        ClientErrorManager::ShowErrorMessage("ID_ERROR_CANNOT_PAY");
        Alert::Tell("ID_GLOBAL_ERROR", "ID_ERROR_CANNOT_PAY");
        // Five seconds outlast the heartbeat's 2-second stall, so a late answer would have shown
        // itself by now.
        RunFor(5);
        EXPECT_EQ(Requests.Count(), heard);
        // Neither the request that ended the session, nor the one under way, nor the later ones
        // may call back into the screens.
        EXPECT_EQ(ending.Calls() + pending.Calls() + late.Calls(), 0);
        EXPECT_EQ(Manager()->User(), player);
        EXPECT_EQ(AlertMessage(), message);

        UI::TitleScreenController::autoLogin = false;
        Confirm();
        EXPECT_TRUE(UI::TitleScreenController::autoLogin);
        SignIn();
        // Counted afresh, because the log still holds the heartbeats from before the new session.
        const int heartbeats = RequestsTo(Heartbeat).Count();
        Manager()->HeartbeatCall();
        RunFor(1);
        EXPECT_EQ(RequestsTo(Heartbeat).Count(), heartbeats + 1);
        EXPECT_EQ(LastRequestTo(Heartbeat).Header("qel-token"), ClientManager::GetAccessToken());
    }
}

TEST_F(ClientErrors, ATokenThatEndsTheSessionAtLoginIsForgotten)
{
    ASSERT_NE(ClientManager::GetAccessToken(), "");
    Sandbox.Plan().Fail("/user/login/token", 450);
    Manager()->Connect();
    EXPECT_EQ(AlertMessage(), Localize("ID_ERROR_INVALID_SESSION"));
    EXPECT_EQ(ClientManager::GetAccessToken(), "");
    Confirm();
    // With the token forgotten, this login has to take the guest path, which the request count
    // confirms.
    SignIn();
    EXPECT_EQ(RequestsTo("/user/login/guest").Count(), 1);
}

TEST_F(ClientErrors, TheThirdFailedLoginInARowWaitsBeforeItsAlert)
{
    // One failure of the token login and two of the guest login make the three in a row.
    Sandbox.Plan().Fail("/user/login/token", 430);
    Sandbox.Plan().Fail("/user/login/guest", 430, 2);
    // Each sign-in after such an alert waits a little longer than the last, before its pause.
    const auto waitForTheSignIn = [] { RunFor(ClientManager::LongestWaitBeforeSignIn); };
    for (int login = 1; login <= 2; ++login) {
        Manager()->Connect();
        EXPECT_EQ(AlertMessage(), Localize("ID_ERROR_MAINTENANCE_MODE"));
        Confirm();
        waitForTheSignIn();
    }

    Manager()->Connect();
    // `AlertMessage` itself runs 0.6 seconds, so the first look falls at 14.6 seconds and finds
    // just the throbber. The second falls at 16.2 and finds the alert.
    RunFor(14);
    EXPECT_EQ(AlertMessage(), "");
    EXPECT_THAT(Throbbers(), ElementsAre("server_throbber_True"));
    RunFor(1);
    EXPECT_EQ(AlertMessage(), Localize("ID_ERROR_MAINTENANCE_MODE"));
    Confirm();
    waitForTheSignIn();

    SignIn();
    EXPECT_THAT(Throbbers(), IsEmpty());
    // The session stands, and its end is the first in a row again.
    RunFor(ClientManager::SessionStandsSeconds);
    // The alert is there after 0.6 seconds, which shows that the long wait of a third failure no
    // longer applies.
    EXPECT_EQ(MessageFor(Json::Object({{"statusCode", 450}})), Localize("ID_ERROR_INVALID_SESSION"));
}

TEST_F(ClientErrors, AReturningPlayerWhoMustUpdateIsLeftWithTheUpdateAlert)
{
    ClientManager::DeleteAccessToken();
    // The fault stays in place for each further login, so an automatic retry could not slip past
    // the alert.
    Sandbox.Plan().Fail("/user/login/guest", 440, Always);
    Manager()->Connect();
    EXPECT_EQ(AlertMessage(), Localize("ID_ERROR_FORCE_UPDATE_MESSAGE"));
}

TEST_F(ClientErrors, OnlyAForegroundRequestOfThreeSecondsShowsTheSlowIndicator)
{
    Sandbox.Plan().Stall(Heartbeat, 4, Always);
    Manager()->Client()->At(Heartbeat)->Background()->Get();
    // At 3.5 seconds the background request is still waiting, past the 3-second limit, yet shows
    // nothing. The next second lets it end before the foreground request starts.
    RunFor(3.5);
    EXPECT_THAT(Throbbers(), IsEmpty());
    RunFor(1);

    Manager()->HeartbeatCall();
    RunFor(2.9);
    EXPECT_THAT(Throbbers(), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(Throbbers(), ElementsAre("heartbeat_throbber_False"));
    // 2.9 + 0.2 + 1.2 = 4.3 seconds, past the 4-second stall, so the answer has taken the
    // indicator away.
    RunFor(1.2);
    EXPECT_THAT(Throbbers(), IsEmpty());
}

}  // namespace
