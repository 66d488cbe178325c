/*
 * Logs players in, links their accounts to outside services and reads or changes what the server
 * knows of them. Most methods build one request and pass the caller's completion on, wrapped in
 * Select where the user sits in the envelope and in After where something must happen on success
 * first. Two logins take several steps: LoginOrRegister falls back to registering, and
 * LoginWithGooglePlay fetches a code from UpdateGoogleToken and tries again on failure. The
 * service keeps no state of its own in this code; the session lives in ClientManager.
 */
#include "client/services/user_service.h"

#include "app/analytics/analytics_manager.h"
#include "app/login/authenticate_android.h"
#include "base/keep.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/services/service.h"
#include "core/main_thread_manager.h"
#include "engine/scene/random.h"
#include "platform/services/game_services.h"
#include "presentation/render/render_profile.h"

namespace QEL::Client::Service {
namespace {

using Model::User;

constexpr int GooglePlayAttempts = 4;
constexpr int GooglePlayTimeoutSeconds = 20;

// For answers that carry the user beside the result. Login and LoginWithGameCenter pass their
// completion directly, since there the result is the user.
auto EnvelopeUser(UserService::UserCompletion done)
{
    return Select(&BaseResponseWrapper::user, std::move(done));
}

std::string RandomKey(size_t length)
{
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string key;
    // The alphabet has 62 characters, so Range has to leave out its upper bound for the index to
    // stay within 0 to 61.
    while (key.size() < length)
        key += Alphabet[engine::Random::Range(0, static_cast<int>(Alphabet.size()))];
    return key;
}

}  // namespace

void UserService::Login(const std::string& user, const std::string& password, UserCompletion done)
{
    At("/user/login")->Body(User(user, password))->Background()->Post(done);
}

void UserService::Register(const std::string& user, const std::string& password, UserCompletion done)
{
    At("/user/register")->Body(User(user, password))->Post(EnvelopeUser(done));
}

// Any failed login leads to a registration, whatever the error was. The outcome of the
// registration is ignored: a second login follows, and its result is what the caller gets. With a
// wrong password for an existing name, the caller thus sees the error of that second login.
void UserService::LoginOrRegister(const std::string& user, const std::string& password, UserCompletion done)
{
    Login(user, password, Keep(this, [=, this](Ptr<ResponseError> error, Ptr<User> account) {
        if (!error)
            return done(nullptr, account);
        Register(user, password, Keep(this, [=, this](Ptr<ResponseError>, Ptr<User>) { Login(user, password, done); }));
    }));
}

void UserService::LoginWithAccessToken(const std::string& accessToken, UserCompletion done)
{
    // A token that fails is forgotten even when the failure ends the session.
    At("/user/login/token")->Body(User(accessToken))->Background()->ReportsSessionEnd()->Post(EnvelopeUser(done));
}

void UserService::LoginWithGuestToken(const std::string& guestToken, UserCompletion done)
{
    // The token goes out twice, in the header and in the body.
    At("/user/login/guest")->Header("qel-guest-token", guestToken)->Body(User(guestToken))->Post(EnvelopeUser(done));
}

void UserService::CreateGuestAccount(Completion<std::string> done)
{
    At("/user/guest")->Body(User::GuestUser())->Post(Select(&GuestTokenResponse::Token, done));
}

void UserService::LoginWithFacebook(const std::string& accessToken, UserCompletion done)
{
    At("/user/login/facebook")->Body(User::FacebookLogin(accessToken))->Post(EnvelopeUser(done));
}

void UserService::LinkFacebookAccount(const std::string& token, Completion<> done)
{
    At("/user/link/facebook")->Body({{"token", token}})->Post(done);
}

void UserService::LoginWithGameCenter(const Ptr<GameCenterInfo>& identity, UserCompletion done)
{
    At("/user/login/gamecenter")->Body(User::GameCenterLogin(identity))->Post(done);
}

void UserService::LinkGameCenter(const Ptr<GameCenterInfo>& identity, Completion<> done)
{
    At("/user/link/gamecenter")
        ->Body({{"_gcInfo", base::ToJson(identity)}})
        ->Post(After(ClientManager::UpgradeUserAccount, done));
}

// Attempts count from 0, so 0 to 3 are made and the call with 4 gives up. The caller then gets a
// timeout, whatever the last failure was.
void UserService::LoginWithGooglePlay(UserCompletion done, int attempt)
{
    if (attempt >= GooglePlayAttempts)
        return done(ResponseError::TimedOut(), nullptr);

    const auto tryAgain = Keep(this, [=, this] { LoginWithGooglePlay(done, attempt + 1); });
    UpdateGoogleToken([=](bool failed, const std::string& code) {
        if (failed)
            return tryAgain();
        // A server auth code can be redeemed only once, so the request must not repeat itself;
        // tryAgain goes back to UpdateGoogleToken instead. At 20 seconds a request, four attempts
        // wait at most about 80 seconds for the login itself.
        At("/user/login/play")
            ->Body(User::GooglePlayLogin(code, ""))
            ->MaxAttempts(1)
            ->Timeout(GooglePlayTimeoutSeconds)
            ->Background()
            ->Post<Ptr<User>>(
                [=](Ptr<ResponseError> error, Ptr<User> user) { error ? tryAgain() : done(nullptr, user); });
    });
}

void UserService::LinkGooglePlay(Completion<> done)
{
    UpdateGoogleToken([done](bool failed, const std::string& code) {
        if (failed)
            return done(ResponseError::Aborted());
        At("/user/link/google")->Body({{"_gpToken", code}})->Post(After(ClientManager::UpgradeUserAccount, done));
    });
}

// Gets a code in one of two ways and reports it through the main thread's queue in both. An empty
// code counts as failure.
void UserService::UpdateGoogleToken(std::function<void(bool failed, const std::string& code)> done)
{
    const auto report = [done](const std::string& code) { done(code.empty(), code); };
    // Without the flag the code already at hand is used, and no new one is requested.
    if (!AuthenticateAndroid::postAuthTokenRequest)
        return MainThreadManager::QueueEvent([report] { report(platform::GameServices::ServerAuthCode()); });

    // The platform may answer on any thread.
    platform::GameServices::RequestAnotherServerAuthCode(
        true, [report](std::string code) { MainThreadManager::QueueEvent([report, code] { report(code); }); });
}

void UserService::GetLinkAccountCode(Completion<Ptr<GetLinkAccountResponse>> done)
{
    At("/user/getLinkAccountCode")->Get(done);
}

void UserService::UseLinkAccountCode(const std::string& linkAccountCode, Completion<bool> done)
{
    At("/user/consumeLinkAccountCode")->Body({{"access_code", linkAccountCode}})->Post(done);
}

void UserService::GiveConsent(Completion<> done)
{
    At("/user/consent")->Post(done);
}

// Takes over the name from the server's answer, not the one asked for, and does so before the
// caller is told. If no user comes back, the local name stays as it was.
void UserService::SetNickname(const std::string& nickname, Completion<> done)
{
    const auto adopt = [](const Ptr<User>& renamed) {
        ClientManager::Instance()->User()->Nickname = renamed->Nickname;
        AnalyticsManager::ReportUserEvent(renamed->Nickname);
    };
    At("/user/set-nickname")->Body({{"nickname", nickname}})->Post(After<User>(adopt, done));
}

std::string UserService::SuggestNickname()
{
    // A guest gets 11 characters, "guest-" and 5 random ones, others 10 random ones. Nothing here
    // checks whether the name is taken.
    return ClientManager::Instance()->User()->Guest ? "guest-" + RandomKey(5) : RandomKey(10);
}

void UserService::SetUserAttribution(const std::string& attribution)
{
    // Posted without a completion, so a failure isn't reported to the caller.
    At("/user/attribution")->Body({{"attribution", attribution}})->Post();
}

void UserService::CheckDailyRewards(UserCompletion done)
{
    At("/user/checkDailyRewards")->Get(done);
}

void UserService::GetUserStat(Completion<> done)
{
    At("/user/stat")->Get(done);
}

void UserService::CheckUserStat(Completion<> done)
{
    // The same request as GetUserStat, but marked as one the player did not ask for.
    At("/user/stat")->Unasked()->Get(done);
}

void UserService::GetPvpInfo(Completion<> done)
{
    // Stored before the completion runs, which can therefore read PVPSeasonInfo::Current. An
    // answer without a record leaves the old season in place.
    const auto keepSeason
        = [](const Ptr<GetPVPSeasonInfoResponse>& info) { PVPSeasonInfo::Current = info->SeasonInfo; };
    At("/user/pvpInfo")->Post(After<GetPVPSeasonInfoResponse>(keepSeason, done));
}

void UserService::GetServerProfile(const Ptr<Model::DeviceConfig>& device, Completion<Ptr<RenderProfile>> done)
{
    At("/user/getDeviceProfile")->Body(device)->Get(done);
}

void UserService::SearchUser(const SearchUserQuery& query, Completion<Ptr<SearchUserResponse>> done)
{
    At("/user/search")->Body(query)->Post(done);
}

void UserService::GetUserProfile(const std::string& nickname, Completion<Ptr<UserProfileResponse>> done)
{
    // Runs only when the profile was received. The guild in the event is the viewer's own, read at
    // that moment, not that of the player looked at.
    const auto report = [] {
        const std::string guild = ClientManager::Instance()->UserStat()->GuildId;
        AnalyticsManager::ReportSocialEvent(
            {.socialgroup_id = guild, .action = "view_profile", .socialgroup_name = guild});
    };
    At("/user/loadout")->Body({{"nickname", nickname}})->Post(After(report, done));
}

}  // namespace QEL::Client::Service
