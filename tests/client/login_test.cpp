/*
 * Runs the login against a sandbox server and checks which requests go out, in which order, and
 * what state stays behind. A test first arranges stored tokens, static switches or planned server
 * failures, then calls Connect or SignIn and lets the client run until it is ready or a fixed span
 * has passed. The recorded requests are the main evidence, next to the stored preferences and the
 * flag for a fatal error. Arrangements must come before the connect, since the login meets them on
 * its way.
 */
#include "app/login/login_manager.h"
#include "app/screens/title_screen_controller.h"
#include "app/setup.h"
#include "base/log.h"
#include "base/text.h"
#include "base/type.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "tests/support/client_test.h"

namespace {

using base::Json;
using testing::ElementsAre;
using enum ConnectionState;

// Hears a login in two ways: a method described to the type system by name counts the finished
// ones, and the listener's override records the connection states in order. The first test only
// adds it as a component and still expects one login; the last also registers it as a subsystem
// before it reads the states.
class Follower : public ClientListener {
public:
    // The text is the name under which the method is called, and differs from the method's own, so
    // renaming OnLoggedIn is harmless while changing the text would leave Logins at 0.
    static void Describe(base::Type<Follower>& type) { type.Method("OnClientDataDownloaded", &Follower::OnLoggedIn); }

    void OnConnectionStateChange(ConnectionState state) override { States.Add(state); }
    void OnLoggedIn() { ++Logins; }

    List<ConnectionState> States;
    int Logins = 0;
};

class Login : public ClientTest {
protected:
    // Keeps the order in which the requests were heard, so that a test can compare a whole login
    // at once. Paths outside /user/, such as /config.json, drop out at the prefix.
    List<std::string> UserPaths() const
    {
        // The hosted chat asks for the statistics once it has connected, which is no step of the login.
        const auto isLogin
            = [](const Heard& request) { return request.Path.starts_with("/user/") && request.Path != "/user/stat"; };
        return Requests.FindAll(isLogin).Map([](const Heard& request) { return request.Path; });
    }

    /// The server that the client picks from this configuration document.
    std::string Discover(const std::string& document)
    {
        // Kept so that the wait below ends at a new client; with a mere test for any client, a
        // second call could return at once with the address of the case before.
        const auto earlier = Manager()->Client();
        Sandbox.Plan().Replace("/config.json", document);
        Manager()->Connect();
        RunUntil([&] { return Manager()->Client() != earlier; });
        Manager()->Disconnect(true);
        return ClientManager::GetURI();
    }
};

TEST_F(Login, AFirstStartMakesAGuestAndTheNextOneUsesTheStoredToken)
{
    // Gathered from before the first login until after the restart, so the last check of the test
    // covers both logins.
    std::string log;
    const base::LogHook hook([&](const base::LogEntry& entry) { log += entry.Message; });
    const auto follower = Host->AddComponent<Follower>();
    SignIn();

    EXPECT_THAT(UserPaths(),
        ElementsAre("/user/guest", "/user/login/guest", "/user/consent", "/user/characters", "/user/heartbeat"));
    EXPECT_EQ(follower->Logins, 1);
    EXPECT_TRUE(Tables());
    EXPECT_FALSE(Manager()->User()->RequireConsent || ClientManager::offlineConsentSessionValid);
    EXPECT_EQ(platform::Preferences::GetInt("AppLaunchFirstEventCount"), 1);

    const std::string guestToken = platform::Preferences::GetString("__guest_acount_token__");
    const std::string accessToken = platform::Preferences::GetString("__access_token__");
    const Heard guestLogin = LastRequestTo("/user/login/guest");
    EXPECT_EQ(guestLogin.Header("qel-guest-token"), guestToken);
    // Joined so that one comparison shows both to be empty: the login has neither an access token
    // yet nor the account that begins a request id.
    EXPECT_EQ(guestLogin.Header("qel-token") + guestLogin.Header("qel-req-id"), "");
    const Heard heartbeat = LastRequestTo("/user/heartbeat");
    const std::string account = Manager()->User()->Id;
    EXPECT_EQ(heartbeat.Header("qel-token"), accessToken);
    // The whole header must match: for an account abc, abc-1700000000-042 would do.
    EXPECT_THAT(heartbeat.Header("qel-req-id"), testing::MatchesRegex(account + "-[0-9]{10}-[0-9]{3,5}"));
    EXPECT_EQ(heartbeat.Header("qel-version") + " " + heartbeat.Header("qel-platform"), "v3.2.2 android");
    EXPECT_EQ(heartbeat.Header("qel-bundle"), "games.zanth.client");

    // The stored tokens outlast the restart, which is why the login by token comes first now.
    // Clearing the record makes entry 0 the first request of the second start; heartbeat is a copy
    // and keeps its headers.
    Restart();
    Requests.Clear();
    Manager()->Connect();
    RunUntil([] { return Manager()->IsClientReady(); });
    EXPECT_EQ(UserPaths()[0], "/user/login/token");
    EXPECT_EQ(Manager()->User()->Id, account);
    EXPECT_NE(LastRequestTo("/user/login/token").Header("qel-device-id"), heartbeat.Header("qel-device-id"));
    EXPECT_FALSE(base::Contains(log, guestToken) || base::Contains(log, accessToken));
}

TEST_F(Login, TheTitleScreenHearsEachStep)
{
    SignIn();
    List<std::string> lines;
    Host->AddComponent<LoginManager>()->Login([&](const std::string& line) { lines.Add(line); });
    RunUntil([] { return Manager()->IsClientReady(); });

    // Expected lines go through the same localization as the real ones, so the wording may change
    // freely. The order is that of the work and not of the numbers: 11 opens, and 5 follows 6.
    const auto step = [](int number) { return Localize("ID_SET_1_STEP_" + std::to_string(number)); };
    EXPECT_EQ(lines, (List<int>{11, 1, 2, 4, 6, 5, 8, 9, 10, 12}.Map(step)));
}

TEST_F(Login, ARejectedAccessTokenIsDroppedAndTheGuestTokenServesNextTime)
{
    SignIn();
    const std::string account = Manager()->User()->Id;
    // Only the access token is replaced. The guest token of the sign-in stays, and brings back the
    // same account at the end.
    ClientManager::SetAccessToken("forged");
    // Turned off here so that finding it on afterwards shows that the rejection did it.
    UI::TitleScreenController::autoLogin = false;

    Manager()->Connect();
    RunFor(2);
    EXPECT_FALSE(Manager()->IsClientReady() || ClientErrorManager::FatalErrorActive);
    EXPECT_EQ(ClientManager::GetAccessToken(), "");
    EXPECT_TRUE(UI::TitleScreenController::autoLogin);

    SignIn();
    EXPECT_EQ(Manager()->User()->Id, account);
}

TEST_F(Login, AnInvalidSessionDropsTheAccessTokenToo)
{
    ClientManager::SetAccessToken("of an ended session");
    // Unlike the forged token above, this answer ends in a fatal error, yet the stored token goes
    // in both cases.
    Sandbox.Plan().Fail("/user/login/token", 450);
    Manager()->Connect();
    RunFor(2);
    EXPECT_TRUE(ClientErrorManager::FatalErrorActive);
    EXPECT_EQ(ClientManager::GetAccessToken(), "");
}

TEST_F(Login, AnUnknownGuestBecomesANewOneAndTheJingleDoesNotLinger)
{
    ClientManager::SetUserGuestAccessToken("from another server");
    ClientManager::welcomeDittyPlayed = false;
    ClientManager::offlineConsentSessionValid = true;
    Manager()->Connect();
    // Must come before the wait for readiness: otherwise the jingle's object might never have been
    // seen, and its absence at the end would prove nothing.
    RunUntil([] { return bool(SceneObject::Find("WelcomeBackDitty")); });
    RunUntil([] { return Manager()->IsClientReady(); });

    // The guest login is listed twice because the matcher needs a separate request for each entry:
    // one refused, one for the new guest. It does not check their order.
    EXPECT_THAT(UserPaths(), testing::IsSupersetOf({"/user/login/guest", "/user/guest", "/user/login/guest"}));
    EXPECT_FALSE(SceneObject::Find("WelcomeBackDitty"));
}

TEST_F(Login, AnyErrorBeforeTheEndIsFatal)
{
    Sandbox.Plan().Fail("/user/guest", 400);
    Manager()->Connect();
    RunFor(5);
    EXPECT_TRUE(ClientErrorManager::FatalErrorActive);
    // A second try would show as a second entry, so the single one also tells that a 400 is not
    // sent again.
    EXPECT_THAT(UserPaths(), ElementsAre("/user/guest"));
    EXPECT_EQ(Manager()->State(), DISCONNECTED);
}

TEST_F(Login, ItWaitsForBillingWhichDoesNotExistWithoutItsKey)
{
    ClientManager::SetAccessToken("token");
    Sandbox.Plan().Replace("/user/login/token", R"({"user": {"_id": "me"}})");
    Manager()->Connect();
    RunFor(20);
    // The user has arrived but the tables have not, and no error is raised in 20 seconds: the
    // login stands still between the two.
    EXPECT_TRUE(Manager()->User());
    EXPECT_FALSE(Tables() || ClientErrorManager::FatalErrorActive);
}

TEST_F(Login, DiscoveryPrefersTheVersionThenTheDefaultThenProduction)
{
    Setup::ForceHTTP = true;
    const std::string production = ClientManager::AddressOf(ClientManager::Servers::PRODUCTION_BLUE);
    // In order: the entry of the platform and version wins; a platform without this version falls
    // back to the default, and so does one that is no object; an empty default or an unreadable
    // document leaves production.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"default": "http://a", "android": {"v3.2.2": "http://b"}, "ios": {"v3.2.2": "http://c"}})", "http://b"},
        {R"({"default": "http://a", "android": {"v1.0.0": "http://b"}})", "http://a"},
        {R"({"default": "http://a", "android": "http://b"})", "http://a"},
        {R"({"default": ""})", production},
        {"<html>", production},
    };
    for (const auto& [document, expected] : cases)
        EXPECT_EQ(Discover(document), expected) << document;
}

TEST_F(Login, AServerChosenByHandSkipsDiscovery)
{
    ClientManager::SetURI(Sandbox.BaseUrl());
    SignIn();
    EXPECT_TRUE(RequestsTo("/config.json").IsEmpty());
}

TEST_F(Login, AFailedFirstDiscoveryIsFatal)
{
    // A 503 is tried again, so one failure would not be enough. The three are used up by the time
    // of the fatal error, and the sign-in at the end finds the document served.
    Sandbox.Plan().Fail("/config.json", 503, 3);
    Manager()->Connect();
    RunUntil([] { return ClientErrorManager::FatalErrorActive; });
    EXPECT_FALSE(Manager()->Client());

    ClientErrorManager::OnConfirmQuit();
    SignIn();
}

TEST_F(Login, TheSwitchesChooseTheTransport)
{
    Setup::ForceHTTP = true;
    SignIn();
    EXPECT_FALSE(Manager()->Client()->Socket());

    Setup::ForceHTTP = false;
    Setup::ForceSocketIO = true;
    Requests.Clear();
    SignIn();
    // A request over the socket has no HTTP verb, so the empty method tells which way the login
    // went.
    EXPECT_EQ(LastRequestTo("/user/login/token").Method, "");
}

TEST_F(Login, ConnectingAgainAbandonsTheOldConnection)
{
    SignIn();
    const auto follower = Host->AddComponent<Follower>();
    Manager()->RegisterSubsystem(follower);
    // Leaves a heartbeat hanging on the old connection. It has a second to go out, and its answer
    // falls due after the new connect; the 30 seconds below are long enough to show that it was
    // dropped and not just late.
    Sandbox.Plan().Stall("/user/heartbeat", 5);
    Answer<> abandoned;
    Manager()->HeartbeatCall(abandoned.Done());
    RunFor(1);

    Manager()->Connect();
    SignIn();
    RunFor(30);

    EXPECT_EQ(abandoned.Calls(), 0);
    // The follower was added after the first sign-in, so the one login it counts is the second.
    EXPECT_EQ(follower->Logins, 1);
    EXPECT_THAT(follower->States, testing::Not(testing::Contains(DISCONNECTED)));
    EXPECT_EQ(follower->States.front(), CONNECTING);
    EXPECT_FALSE(Manager()->StartRoutine(Manager()->AreAllSubsystemsReady()).IsRunning());
}

}  // namespace
