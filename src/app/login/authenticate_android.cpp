/*
 * Runs one sign-in at a time: `Authenticate` stores the callback and asks the platform, and
 * `OnPlatformAnswer` then links the account, logs in to the back end or offers a switch of
 * accounts. Paths that end here go through `Finish`, which hands the result to the callback. The
 * signed-out flag lives in the preferences and so outlasts a restart, while the two static flags
 * last only as long as the process and are reset by a shutdown step.
 */
#include "app/login/authenticate_android.h"

#include "app/achievements_manager.h"
#include "base/keep.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/services/user_service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/scene/frame.h"
#include "platform/services/activity.h"
#include "platform/services/game_services.h"
#include "platform/storage/preferences.h"
#include "ui/framework/windows/alert.h"

namespace {

constexpr auto SignedOutKey = "GPGUserSignOutValue";
constexpr float KickOffDelay = 0.2f;

// Statics outlive the component, so a later start of the engine in the same process would
// otherwise find old values.
const engine::ShutdownStep ResetFlags{[] {
    AuthenticateAndroid::checkSignInDeclined = false;
    AuthenticateAndroid::postAuthTokenRequest = false;
}};

}  // namespace

bool AuthenticateAndroid::DidUserSignOut()
{
    return platform::Preferences::GetInt(SignedOutKey) == 1;
}

void AuthenticateAndroid::SetSignedOut(bool signedOut)
{
    platform::Preferences::SetInt(SignedOutKey, signedOut ? 1 : 0);
    platform::Preferences::Save();
}

bool AuthenticateAndroid::WasSignInDeclined()
{
    return platform::Activity::Ask("IsSignInDeclined");
}

Routine AuthenticateAndroid::KickOffAuthenticate()
{
    co_await Seconds(KickOffDelay);
    // With no callback, `Finish` has nobody to tell, and the outcome shows only in the state and
    // the stored flag.
    Authenticate(nullptr, false);
}

void AuthenticateAndroid::Authenticate(Callback done, bool force)
{
    if (AuthState() == AuthenticationState::AUTHENTICATING)
        return;
    // The platform is asked about an earlier refusal only if the sign-in is not forced and the
    // flag is set, because `&&` stops at the first false.
    const bool silent = !force && checkSignInDeclined && WasSignInDeclined();
    callback = std::move(done);
    // `force` does not override this flag. A caller acting on the player's wish has to clear it
    // with `SetSignedOut(false)` first, or the sign-in ends here without reaching the platform.
    if (DidUserSignOut()) {
        SetAuthenticationState(AuthenticationState::AUTHENTICATION_COMPLETE);
        return Finish(false);
    }
    SetAuthenticationState(AuthenticationState::AUTHENTICATING);
    platform::GameServices::Authenticate(
        WhileAlive(this, [this](bool succeeded) { OnPlatformAnswer(succeeded); }), silent);
}

void AuthenticateAndroid::OnPlatformAnswer(bool succeeded)
{
    // The state covers the platform's part only. Linking, logging in and the alert all come after
    // it is complete.
    SetAuthenticationState(AuthenticationState::AUTHENTICATION_COMPLETE);
    if (!succeeded) {
        // A failure is remembered like a sign-out, so the next `Authenticate` stops early, even
        // after a restart.
        SetSignedOut(true);
        return Finish(false);
    }

    const Ptr<User> user = ClientManager::Instance()->User();
    // Three cases follow. A user linked to another Google id is offered a switch, a user without
    // one gets this account linked, and a matching or absent user simply logs in.
    if (user && user->Google && user->Google->ID != platform::GameServices::LocalUserId())
        return OfferAccountSwitch();
    checkSignInDeclined = false;
    if (user && !user->Google)
        ClientManager::Instance()->UserService()->LinkGooglePlay(Keep(this, &AuthenticateAndroid::OnLinked));
    else
        LoginWithPlatformAccount();
}

void AuthenticateAndroid::LoginWithPlatformAccount()
{
    // The platform has signed the player in, whatever the back end makes of it.
    ClientManager::Instance()->UserService()->LoginWithGooglePlay(Keep(this, [this](Ptr<ResponseError>, Ptr<User>) {
        AchievementsManager::Instance()->LoadAchievements(platform::GameServices::RequestPlayerStats);
        Finish(true);
    }));
}

void AuthenticateAndroid::OnLinked(Ptr<ResponseError> error)
{
    // On a conflict the link is not made, and the player chooses between switching accounts and
    // staying, which finishes with false.
    if (error && error->statusCode == ClientErrorCodes::CONFLICT)
        return OfferAccountSwitch();
    if (error) {
        ClientErrorManager::HandleFatalError(error->message);
        return Finish(false);
    }
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::USER_STATS_UPDATED);
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ACCOUNT_UPDATED);
    Finish(true);
}

void AuthenticateAndroid::OfferAccountSwitch()
{
    Alert::Show({
        .Title = Localize("ID_GLOBAL_GOOGLE_PLAY"),
        .Message = Localize("ID_GLOBAL_GOOGLE_PLAY_SWITCH_ACCOUNT"),
        .PrefabName = ConstantsManager::CM::GENERIC_ALERT_TEMPLATE,
        .WindowActions = {SwitchAccount, WhileAlive(this, [this] { Finish(false); })},
        .ButtonInfo = {"Yes", "No"},
        .ShowClose = false,
    });
}

void AuthenticateAndroid::SwitchAccount()
{
    // Has to be set before the login below, which is the one that needs the fresh code.
    postAuthTokenRequest = true;
    ClientManager::Instance()->UserService()->LoginWithGooglePlay([](Ptr<ResponseError> error, Ptr<User>) {
        if (error)
            return ClientErrorManager::HandleError("Unable to switch account");
        checkSignInDeclined = false;
        ClientManager::Instance()->SwitchAccount();
    });
}

void AuthenticateAndroid::Finish(bool signedIn)
{
    // The member is emptied before the call, so a callback that starts another sign-in keeps its
    // new callback, and a second `Finish` does nothing.
    if (const Callback done = std::exchange(callback, nullptr))
        done(signedIn);
}
