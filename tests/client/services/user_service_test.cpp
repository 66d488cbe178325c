/*
 * Checks the account side of the client: logins, registration, links to platform accounts,
 * nicknames, profiles, login days and the moving of an account to another device. One test covers
 * the shape of the requests; the others play short stories against the sandbox server and look at
 * both the answers and the tokens kept on the device. Steps that depend on each other wait for the
 * earlier answer first. Some tests speak to the sandbox directly, to act as a second player
 * without disturbing the client's own login.
 */
#include "client/redshift_analytics.h"
#include "client/services/user_service.h"
#include "core/encrypted_player_prefs.h"
#include "platform/storage/settings.h"
#include "presentation/render/render_profile.h"
#include "tests/support/service_test.h"

namespace {

using base::Json;
using testing::MatchesRegex;

// Fetches the service afresh for each use, so the tests hold no pointer to it across a new
// sign-in.
auto Users()
{
    return ClientManager::Instance()->UserService();
}

/// The members that every login's body has, and those that this kind of login adds.
List<std::string> LoginKeys(List<std::string> own = {})
{
    // The caller's own keys come first and the twelve common ones follow, so Login with "email"
    // and "password" expects fourteen. The list was taken by value, so the caller's is not
    // changed.
    own.AddRange({"tz", "platform", "push_token", "lang", "country", "device_config", "guest", "created_at",
        "monthly_logins", "total_daily_logins", "require_consent", "_expireTokenMin"});
    return own;
}

// Adds to the service test a look at the stored guest token backup and a way to set the device's
// platform account.
class UserServiceTest : public ServiceTest {
protected:
    // Reads the preference directly. It is empty as long as no guest token has been set aside.
    static std::string GuestTokenBackup()
    {
        return EncryptedPlayerPrefs::GetString(ClientManager::VORTAN_GUEST_USER_TOKEN_BACKUP_KEY);
    }

    // Sets the id of the player whom the device's game service reports. Without it Google Play
    // gives no code, and linking ends in ID_ERROR_ABORTED before the account is touched.
    static void UsePlatformAccount(const std::string& id) { platform::Settings::Override("game_services.player", id); }
};

// Covers the logins, links, profile calls, heartbeat and analytics in one table. GiveConsent is
// called with nullptr, so the service has to accept a missing callback there.
TEST_F(UserServiceTest, EachCallSendsItsRequest)
{
    // Must come before the table: the two Google Play rows need a platform account to get the code
    // they send as "_gpToken".
    UsePlatformAccount("ash");
    const auto identity = New<GameCenterInfo>();
    // The logins by access token and guest token are expected with the common keys alone.
    // SearchUser sends its level and guild filters even when just a nickname is given, and
    // SendAnalytics sends the four numbers although none was set.
    ExpectRequests({
        {[] { Users()->Login("a", "b", Ignore); }, "POST", "/user/login", LoginKeys({"email", "password"})},
        {[] { Users()->Register("a", "b", Ignore); }, "POST", "/user/register", LoginKeys({"email", "password"})},
        {[] { Users()->LoginWithAccessToken("t", Ignore); }, "POST", "/user/login/token", LoginKeys()},
        {[] { Users()->LoginWithGuestToken("t", Ignore); }, "POST", "/user/login/guest", LoginKeys()},
        {[] { Users()->CreateGuestAccount(Ignore); }, "POST", "/user/guest", LoginKeys()},
        {[] { Users()->LoginWithFacebook("t", Ignore); }, "POST", "/user/login/facebook", LoginKeys({"facebook"})},
        {[] { Users()->LinkFacebookAccount("t", Ignore); }, "POST", "/user/link/facebook", {"token"}},
        {[&] { Users()->LoginWithGameCenter(identity, Ignore); }, "POST", "/user/login/gamecenter",
            LoginKeys({"_gcInfo"})},
        {[&] { Users()->LinkGameCenter(identity, Ignore); }, "POST", "/user/link/gamecenter", {"_gcInfo"}},
        {[] { Users()->LoginWithGooglePlay(Ignore); }, "POST", "/user/login/play", LoginKeys({"_gpToken"})},
        {[] { Users()->LinkGooglePlay(Ignore); }, "POST", "/user/link/google", {"_gpToken"}},
        {[] { Users()->GiveConsent(nullptr); }, "POST", "/user/consent"},
        {[] { Users()->SetNickname("Ash", Ignore); }, "POST", "/user/set-nickname", {"nickname"}},
        {[] { Users()->CheckDailyRewards(Ignore); }, "GET", "/user/checkDailyRewards"},
        {[] { Users()->SearchUser({.NickName = "a"}, Ignore); }, "POST", "/user/search",
            {"nickname", "min_level", "already_in_guild"}},
        {[] { Users()->GetUserProfile("a", Ignore); }, "POST", "/user/loadout", {"nickname"}},
        {[] { Users()->GetUserStat(Ignore); }, "GET", "/user/stat"},
        {[] { Users()->GetPvpInfo(Ignore); }, "POST", "/user/pvpInfo"},
        {[] { Users()->SetUserAttribution("{}"); }, "POST", "/user/attribution", {"attribution"}},
        {[] { Users()->GetServerProfile(New<DeviceConfig>(), Ignore); }, "GET", "/user/getDeviceProfile",
            {"model", "gpu", "cpu", "os", "ram", "pixels"}},
        {[] { Users()->GetLinkAccountCode(Ignore); }, "GET", "/user/getLinkAccountCode"},
        {[] { Users()->UseLinkAccountCode("c", Ignore); }, "POST", "/user/consumeLinkAccountCode", {"access_code"}},
        {[] { Manager()->HeartbeatCall(); }, "GET", "/user/heartbeat"},
        {[] { Manager()->SendAnalytics({.eventType = "fte", .str_1 = "a"}); }, "POST", "/analytics",
            {"eventType", "str_1", "num_1", "num_2", "num_3", "num_4"}},
    });
}

// Renames the player once with success and once with a refused name, then checks the names
// suggested to guests and to others.
TEST_F(UserServiceTest, ANicknameKeepsItsTagAndARefusedOneChangesNothing)
{
    Answer<> renamed, refused;
    Users()->SetNickname("Hazel", renamed.Done());
    renamed.Wait();
    // The "#" separates the name from its tag, so a name that contains one is refused.
    Users()->SetNickname("H#1", refused.Done());

    EXPECT_EQ(refused.Error()->message, "ID_ERROR_BAD_NICKNAME");
    // The player typed "Hazel" and the tag 0001 stays from the name before. The refused attempt
    // has not replaced it.
    EXPECT_EQ(Manager()->User()->Nickname, "Hazel#0001");

    EXPECT_THAT(Users()->SuggestNickname(), MatchesRegex("guest-[A-Za-z0-9]{5}"));
    // Changed on the client's copy alone, which is enough to switch SuggestNickname from "guest-"
    // plus five characters to ten plain characters.
    Manager()->User()->Guest = false;
    EXPECT_THAT(Users()->SuggestNickname(), MatchesRegex("[A-Za-z0-9]{10}"));
}

// Looks for a second player by name and level, then opens the profile found.
TEST_F(UserServiceTest, OtherPlayersCanBeFoundButShowNothingPrivate)
{
    // Registered with the sandbox directly, so the client stays signed in as the first player.
    Sandbox.Serve({.Path = "/user/register", .Body = Json::Object({{"email", "fern@example.org"}, {"password", "p"}})});

    Answer<Ptr<SearchUserResponse>> found, tooHigh;
    // Matches part of the name and ignores case: "TRAVEL" finds Traveller#0002. The searching
    // player is Traveller#0001 and would match too, but the count of one shows that he is left
    // out.
    Users()->SearchUser({.NickName = "TRAVEL"}, found.Done());
    // Both accounts are new and below level 2, so this filter finds nobody and gives an empty
    // list, not an error.
    Users()->SearchUser({.MinLevel = 2}, tooHigh.Done());
    ASSERT_EQ(found.Result()->Users.Count(), 1);
    EXPECT_TRUE(tooHigh.Result()->Users.IsEmpty());

    Answer<Ptr<UserProfileResponse>> profile;
    Users()->GetUserProfile(found.Result()->Users[0]->Nickname, profile.Done());
    EXPECT_EQ(profile.Result()->User->Nickname, "Traveller#0002");
    // This player registered with an email, so the empty string shows that it is withheld and not
    // merely unset.
    EXPECT_EQ(profile.Result()->User->Email, "");
    EXPECT_EQ(profile.Result()->Companions.Count(), 2);
    EXPECT_TRUE(profile.Result()->Character && profile.Result()->PVP);
    // Loading another's profile must not overwrite the client's own user.
    EXPECT_EQ(Manager()->User()->Nickname, "Traveller#0001");
}

// Moves the server's clock and checks how the two login counters and the season follow it.
TEST_F(UserServiceTest, LoginDaysAndSeasonsFollowTheServersCalendar)
{
    // Sets the clock first and then asks for the daily rewards, returning the logins of the month
    // and the logins in total. The days have to be given in rising order, as the counters build on
    // the call before.
    const auto loginsOn = [this](base::DateTime day) {
        Sandbox.SetNow(day.UnixSeconds());
        Answer<Ptr<User>> answer;
        Users()->CheckDailyRewards(answer.Done());
        return std::pair(answer.Result()->MonthlyLogins, answer.Result()->TotalDailyLogins);
    };
    EXPECT_EQ(loginsOn({2025, 1, 15, 23}), std::pair(1, 1));
    // Two hours after the first call, but past midnight, so it counts as a new day: a calendar day
    // matters, not a span of 24 hours.
    EXPECT_EQ(loginsOn({2025, 1, 16, 1}), std::pair(2, 2));
    // A new month starts its own count again at 1, while the total goes on from 2 to 3.
    EXPECT_EQ(loginsOn({2025, 12, 3}), std::pair(1, 3));

    Answer<> season;
    Users()->GetPvpInfo(season.Done());
    season.Wait();
    // The clock still stands at 3 December, so the season is 12 and ends as the next month begins,
    // at midnight on 1 January 2026.
    EXPECT_EQ(PVPSeasonInfo::Current->CurrentSeason, 12);
    EXPECT_EQ(PVPSeasonInfo::Current->EndTime, base::DateTime(2026, 1, 1).UnixSeconds());
}

// Goes through the links in turn and watches where the guest token is: in its place after
// Facebook, in the backup after Google Play.
TEST_F(UserServiceTest, LinkingAPlatformAccountSetsTheGuestTokenAside)
{
    const std::string guestToken = ClientManager::GetUserGuestAccessToken();
    Answer<> withoutCode, facebook, google, gameCenter;
    // No platform account is set yet, so there is no code to send.
    Users()->LinkGooglePlay(withoutCode.Done());
    EXPECT_EQ(withoutCode.Error()->message, "ID_ERROR_ABORTED");
    Users()->LinkFacebookAccount("token", facebook.Done());
    facebook.Wait();
    // A Facebook link keeps the guest token usable. This is checked before the Google link, which
    // takes it away.
    EXPECT_EQ(ClientManager::GetUserGuestAccessToken(), guestToken);

    UsePlatformAccount("ash");
    Users()->LinkGooglePlay(google.Done());
    google.Wait();
    // By now the guest token is gone. The second platform link must not overwrite the backup with
    // an empty one, which the last check would show.
    Users()->LinkGameCenter(New<GameCenterInfo>(GameCenterInfo{.playerID = "ash"}), gameCenter.Done());
    gameCenter.Wait();

    EXPECT_EQ(Manager()->User()->Google->ID, "ash");
    EXPECT_EQ(ClientManager::GetUserGuestAccessToken(), "");
    EXPECT_EQ(GuestTokenBackup(), guestToken);
}

// The platform account belongs to someone else, so linking is refused, but logging in with it is
// allowed and changes the player.
TEST_F(UserServiceTest, APlatformAccountOfAnotherPlayerConflictsAndThenLogsInAsThatPlayer)
{
    // Creates the owner by a login sent straight to the sandbox, with a code of the same platform
    // account "ash" that the client uses below.
    const Json owner
        = Sandbox.Serve({.Path = "/user/login/play", .Body = Json::Object({{"_gpToken", "ash:1"}})})["user"];
    UsePlatformAccount("ash");

    Answer<> link;
    Users()->LinkGooglePlay(link.Done());
    EXPECT_EQ(link.Error()->statusCode, ClientErrorCodes::CONFLICT);
    // A refused link must leave the guest token where it was, so nothing has gone to the backup.
    EXPECT_EQ(GuestTokenBackup(), "");

    Answer<Ptr<User>> login;
    Users()->LoginWithGooglePlay(login.Done());
    // The client is now the owner and no longer the guest who tried to link.
    EXPECT_EQ(login.Result()->Id, owner["_id"].AsString());
}

// Shows the limit on retries: with a server that keeps failing, the login ends in an error the
// player can be shown instead of trying forever.
TEST_F(UserServiceTest, ThePlatformLoginGivesUpAfterFourCodes)
{
    UsePlatformAccount("ash");
    Sandbox.Plan().Fail("/user/login/play", 503, sandbox::Faults::Always);
    Answer<Ptr<User>> login;
    Users()->LoginWithGooglePlay(login.Done());

    EXPECT_EQ(login.Error()->message, "ID_ERROR_CANNOT_CONNECT");
    const auto tries = RequestsTo("/user/login/play");
    ASSERT_EQ(tries.Count(), 4);
    // A retry fetches a new code and does not send the old one again.
    EXPECT_NE(tries[0].Body["_gpToken"], tries[1].Body["_gpToken"]);
}

// LoginOrRegister tries the login first, registers when the email is unknown, and then logs in
// with the same details.
TEST_F(UserServiceTest, AnUnknownEmailIsRegisteredAndThenLogsIn)
{
    Answer<Ptr<User>> login, wrongPassword;
    Users()->LoginOrRegister("fern@example.org", "secret", login.Done());
    EXPECT_EQ(login.Result()->Email, "fern@example.org");
    // Read before the next login below, which would add a fourth path to the record.
    EXPECT_THAT(Requests.Map([](const Heard& request) { return request.Path; }),
        testing::ElementsAre("/user/login", "/user/register", "/user/login"));

    Users()->Login("fern@example.org", "guess", wrongPassword.Done());
    // The email is known by now, so a plain Login with another password is refused and registers
    // nobody.
    EXPECT_EQ(wrongPassword.Error()->statusCode, 401);
}

// Plays two devices on one client: the first asks for a code, the second redeems it and becomes
// the first one's account.
TEST_F(UserServiceTest, ALinkCodeBringsTheAccountToAnotherDeviceOnce)
{
    const std::string firstAccount = Manager()->User()->Id;
    Answer<Ptr<GetLinkAccountResponse>> code;
    Users()->GetLinkAccountCode(code.Done());
    const std::string accessCode = code.Result()->accessCode;

    // Both tokens have to go. With either left, the sign-in could return to the first account;
    // without them it makes a new one, as the ASSERT below confirms.
    ClientManager::DeleteAccessToken();
    ClientManager::DeleteUserGuestAccessToken();
    SignIn();
    ASSERT_NE(Manager()->User()->Id, firstAccount);
    // The first use succeeds and the second reports false as its result, not as an error: a code
    // works once.
    for (const bool expected : {true, false}) {
        Answer<bool> used;
        Users()->UseLinkAccountCode(accessCode, used.Done());
        EXPECT_EQ(used.Result(), expected);
    }
    // The account changes with the next sign-in, by what the first use stored on the device. The
    // failed second use has not undone it.
    SignIn();
    EXPECT_EQ(Manager()->User()->Id, firstAccount);
}

}  // namespace
