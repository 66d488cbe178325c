/*
 * Takes the player from stored tokens, or from none, to a session whose game data, records and
 * products have been fetched. `Login` leads to one of three ways in, which meet in `OnSignedIn`,
 * pass through consent and the wait for billing, and run down a chain of downloads to
 * `OnLoggedIn`; a Facebook login joins at `OnSignedIn`. The steps read `_user`, `_stat` and
 * `_serverGamedata` from shared members, not from their callbacks' arguments, so these must be
 * filled before the steps run. `_loginSerial` ties the callbacks to their login, so that a late
 * answer cannot drive a newer one.
 */
#include "app/login/authentication_manager.h"
#include "app/login/login_manager.h"
#include "app/screens/consent_controller.h"
#include "app/settings_manager.h"
#include "base/clock.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/text.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localization_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/kept_results.h"
#include "client/response_game_data.h"
#include "client/server_throbber.h"
#include "client/services/chat/chat_manager.h"
#include "client/services/chat/fizz_manager.h"
#include "client/services/user_service.h"
#include "platform/services/activity.h"
#include "platform/services/social_network.h"
#include "progression/billing/in_app_purchase_manager.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"

// The steps of a login stand here in the order in which they run, and each starts the next from its answer. A step
// that fails only stops: the envelope hook has made its error fatal, which leads to a new login.

namespace QEL::Client {
namespace {

const std::string FacebookCanceled = "Cancel";
const std::string FacebookFailed = "Error logging in with facebook";

void LogStep(std::string_view textId)
{
    ClientManager::AppendLoginLog(Localize(textId));
}

/// Gives an error or a token, and the empty text for the other.
void GetFacebookToken(std::function<void(const std::string& error, const std::string& token)> callback)
{
    platform::SocialNetwork::LogIn({"public_profile", "email"}, [callback](platform::SocialNetwork::LoginResult login) {
        if (!login.Error.empty())
            return callback(login.Error, "");
        // No error and no token either counts as the player having backed out.
        if (login.AccessToken.empty())
            return callback(FacebookCanceled, "");
        base::LogInfo("Facebook Ok!");
        callback("", login.AccessToken);
    });
}

}  // namespace

// The serial is copied when the wrapper is made and compared when it is called: a callback made
// under serial 4 does nothing once `Login` has raised it to 5. Make the wrapper as the request is
// sent, not later.
template<class Continuation>
auto ClientManager::InThisLogin(Continuation continuation)
{
    return WhileAlive(this, [this, serial = _loginSerial, continuation](auto... answer) {
        if (serial != _loginSerial)
            return;
        // A `LoginStep` takes no arguments, so the whole answer is dropped here, even an error.
        // Steps that must not follow an error go through `OnSuccess`.
        if constexpr (std::is_member_function_pointer_v<Continuation>)
            (this->*continuation)();
        else
            continuation(answer...);
    });
}

// `Show` runs as soon as the wrapper is made, so hand each one to a call that will answer. `Hide`
// stands outside the check of the serial: the answer to a login that was given up still takes its
// indicator down.
template<class Continuation>
auto ClientManager::WhileBusy(Continuation continuation)
{
    ServerThrobber::Show();
    return [next = InThisLogin(continuation)](auto... answer) mutable {
        ServerThrobber::Hide();
        next(answer...);
    };
}

// Does not check the serial itself, so callers wrap it in `InThisLogin` or `WhileBusy`.
auto ClientManager::OnSuccess(LoginStep next)
{
    return [this, next](Ptr<ResponseError> error, auto...) {
        if (!error)
            (this->*next)();
    };
}

void ClientManager::AppendLoginLog(const std::string& text)
{
    // Without a title screen the line is simply dropped.
    if (const auto login = LoginManager::Instance())
        login->AppendLog(text);
}

void ClientManager::Login()
{
    // Must come before any wrapper is made below, which would otherwise carry the old serial and
    // let the old login's callbacks through.
    ++_loginSerial;
    _hasClientDatadownloaded = false;
    // Also ends an earlier login's `WaitForBilling`. `ListenForAttribution` has to start after
    // this, or it would be stopped with the rest.
    StopAllRoutines();
    engine::Destroy(_welcomeDitty);  // Start-up waits for it to go, and its routine has just been stopped.
    ClientErrorManager::FatalErrorActive = false;

    LogStep("ID_SET_1_STEP_1");
    // Read before the sign-in, because `CreateGuestAccount` stores a guest token, after which the
    // device no longer looks new.
    const bool isNewInstallation = GetAccessToken().empty() && GetUserGuestAccessToken().empty();
    if (isNewInstallation)
        StartRoutine(ListenForAttribution());
    AuthenticationManager::Instance()->Authenticate(WhileBusy(&ClientManager::OnPlatformSignInEnded), false);
}

void ClientManager::OnPlatformSignInEnded()
{
    LogStep("ID_SET_1_STEP_2");
    PlayWelcomeDitty();
    // The access token wins when both are stored. An account is created only when there is
    // neither, so that a returning guest keeps the old one.
    if (!GetAccessToken().empty())
        LoginWithAccessToken();
    else if (!GetUserGuestAccessToken().empty())
        LoginWithGuestToken();
    else
        CreateGuestAccount();
    platform::Activity::Call("SetUpGoogleApiClient");
}

void ClientManager::LoginWithAccessToken()
{
    auto next = WhileBusy([this](Ptr<ResponseError> error) { error ? RenewToken() : OnSignedIn(); });
    _userService->LoginWithAccessToken(GetAccessToken(), [next](Ptr<ResponseError> error, Ptr<Model::User>) mutable {
        // Also when the error has already ended this login, or the next one would fail in the same way.
        if (error)
            DeleteAccessToken();
        next(error);
    });
}

void ClientManager::CreateGuestAccount()
{
    _userService->CreateGuestAccount(WhileBusy([this](Ptr<ResponseError> error, const std::string& token) {
        if (error)
            return;
        // Stored first, because `LoginWithGuestToken` reads it back from there, and a login broken
        // off after this finds the same account next time.
        SetUserGuestAccessToken(token);
        LoginWithGuestToken();
    }));
}

void ClientManager::LoginWithGuestToken()
{
    const auto onAnswer = [this](Ptr<ResponseError> error, Ptr<Model::User>) {
        if (!error)
            return OnSignedIn();
        if (error->statusCode == ClientErrorCodes::STATUS_FORCE_UPDATE)
            return;  // The update alert is showing, and another would take its place.
        if (error->statusCode != ClientErrorCodes::NOT_FOUND)
            return ClientErrorManager::HandleFatalError(error->message);
        // The server knows no such guest. The token must go before `Login`, which could otherwise
        // come back here with it; with both tokens empty, the new login reaches
        // `CreateGuestAccount`.
        DeleteUserGuestAccessToken();
        Login();
    };
    _userService->LoginWithGuestToken(GetUserGuestAccessToken(), InThisLogin(onAnswer));
}

void ClientManager::OnSignedIn()
{
    LogStep("ID_SET_1_STEP_4");
    // Comes before `RequireConsent`, which can still be set because the server has not heard of
    // the acceptance; the player would be asked twice.
    if (offlineConsentSessionValid)
        OnAcceptConsent();
    else if (_user->RequireConsent)
        AskForConsent();
    else
        StartRoutine(WaitForBilling());
}

void ClientManager::AskForConsent()
{
    ConsentController::Ask(InThisLogin(&ClientManager::OnAcceptConsent));
}

void ClientManager::OnAcceptConsent()
{
    _userService->GiveConsent(InThisLogin([this](Ptr<ResponseError>) {
        // Cleared with the answer, not when sending: if the login is given up in between, the flag
        // stays and the next sign-in sends the consent again.
        offlineConsentSessionValid = false;
        StartRoutine(WaitForBilling());
    }));
}

Routine ClientManager::WaitForBilling()
{
    // Made before the wait, so that it carries the serial of the login that began waiting and not
    // of one that started meanwhile.
    auto next = InThisLogin(&ClientManager::DownloadGamedata);
    // Billing does not exist until an answer has brought its key.
    co_await Until([] {
        const auto billing = InAppPurchaseManager::Instance();
        return billing && billing->isBillingInitialized();
    });
    next();
}

void ClientManager::DownloadGamedata()
{
    LogStep("ID_SET_1_STEP_6");
    // A copy, so that the arguments stay valid if an answer replaces the shared record during the
    // call.
    const ResponseGameData document = *_serverGamedata;
    GamedataManager::Instance()->DownloadAndParse(
        document.url, document.hash, document.version, WhileBusy(&ClientManager::LoadLanguage));
}

void ClientManager::LoadLanguage()
{
    LogStep("ID_SET_1_STEP_5");
    LocalizationManager::Instance()->LoadLanguage(WhileBusy(&ClientManager::DownloadCampaigns));
}

void ClientManager::DownloadLocalization(std::string_view language, std::function<void()> callback)
{
    LogStep("ID_SET_1_STEP_7");
    const std::string& gamedataUrl = _serverGamedata->url;
    // Translations lie beside the game data: "a/b/data.json" gives the folder "a/b", and the
    // language "DE" then gives "a/b/loc_de.json.gzip". `_serverGamedata` must have arrived before
    // this is called.
    const std::string folder = gamedataUrl.substr(0, gamedataUrl.rfind('/'));
    GamedataManager::Instance()->DownloadAndParseLocalization(
        folder + "/loc_" + base::ToLower(language) + ".json.gzip", std::move(callback));
}

void ClientManager::DownloadCampaigns()
{
    LogStep("ID_SET_1_STEP_8");
    CampaignManager::Instance()->GetOverallProgress(WhileBusy(OnSuccess(&ClientManager::DownloadCharacters)));
}

void ClientManager::DownloadCharacters()
{
    LogStep("ID_SET_1_STEP_9");
    CharacterManager::Instance()->GetCharacters(WhileBusy(OnSuccess(&ClientManager::DownloadInventory)));
}

void ClientManager::DownloadInventory()
{
    LogStep("ID_SET_1_STEP_10");
    InventoryManager::Instance()->GetInventory(WhileBusy(OnSuccess(&ClientManager::DownloadSettings)));
}

void ClientManager::DownloadSettings()
{
    LogStep("ID_SET_1_STEP_12");
    SettingsManager::Instance()->GetSettings(WhileBusy(OnSuccess(&ClientManager::DownloadProducts)));
}

void ClientManager::DownloadProducts()
{
    ProductsManager::Instance()->GetProductsAndPrismShop(WhileBusy(OnSuccess(&ClientManager::OnLoggedIn)));
}

// Reads `_user` and `_stat` without a check, so it must stay behind the steps whose answers fill
// them.
void ClientManager::OnLoggedIn()
{
    StartHeartbeatCoroutine();
    // `SessionStandsSeconds` is measured from here: a session that the server ends sooner counts
    // as one more in a row.
    _loggedInAt = base::Clock::Seconds();
    SetHasClientDataDownloaded(true);
    if (const auto chat = ChatManager::Instance(); chat && !_stat->GuildId.empty())
        chat->Connect(nullptr);
    ProductsManager::Instance()->ValidateOldReceipts([] {});
    _keptResults->SendKept(_client, _user->Id);
    StartOfferWall();
    StartProductAnalytics();
    FizzManager::Instance()->Open(_user->Id);
}

void ClientManager::SetHasClientDataDownloaded(bool downloaded)
{
    // Set before the message, so that a component which asks `IsClientReady` in its handler gets
    // true. Setting false sends nothing.
    _hasClientDatadownloaded = downloaded;
    if (downloaded)
        Object()->SendMessage("OnClientDataDownloaded");
}

void ClientManager::LoginWithFacebook(std::function<void(const std::string& error)> callback)
{
    GetFacebookToken(WhileBusy([this, callback](const std::string& error, const std::string& token) {
        if (error.empty()) {
            // The empty text that follows means that Facebook gave a token and the request was
            // made, not that the player is signed in; `OnSignedIn` runs later, on the server's
            // answer.
            _userService->LoginWithFacebook(token, InThisLogin(OnSuccess(&ClientManager::OnSignedIn)));
            return callback("");
        }
        base::LogWarning(FacebookFailed);
        // Matches any text that contains the word, so "Canceled by user" reaches the caller as
        // plain "Cancel" and raises no fatal error.
        if (base::Contains(error, FacebookCanceled))
            return callback(FacebookCanceled);
        callback(error);
        ClientErrorManager::HandleFatalError(error);
    }));
}

void ClientManager::LinkFacebookAccount(Completion<> callback)
{
    // Not tied to `_loginSerial`, unlike the login above: linking is no step of the chain, and a
    // new login does not void it.
    GetFacebookToken(Keep(this, [this, callback](const std::string& error, const std::string& token) {
        if (error.empty())
            _userService->LinkFacebookAccount(token, callback);
        else
            ClientErrorManager::HandleFatalError(FacebookFailed);
    }));
}

}  // namespace QEL::Client
