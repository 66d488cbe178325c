#include "app/analytics/analytics_manager.h"
#include "app/device/platform_helper.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/keep.h"
#include "base/log.h"
#include "client/app_version.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/progress/experience_data.h"
#include "client/kept_results.h"
#include "core/game_events_manager.h"
#include "platform/services/browser.h"
#include "platform/storage/settings.h"
#include "progression/billing/in_app_purchase_manager.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QEL::Client {
namespace {

/// Answers with the player's balances.
constexpr auto BalancesPath = "/user/stat";

constexpr std::string_view MaintenanceMessage = "ID_ERROR_MAINTENANCE_MODE";
constexpr std::string_view InvalidSessionMessage = "ID_ERROR_INVALID_SESSION";
/// What a server error says; the other messages of a server away tell of no answer.
constexpr std::string_view ServerUnavailableMessage = "ID_ERROR_SERVER_UNAVAIL";

int TotalExperience(const Model::UserStat& stat)
{
    const auto level = Tables()->PlayerExperience->FindByPK(stat.Level);
    return level ? level->XpTot + stat.XP : 0;
}

/// Heroes have no level of their own: they share the player's, and the experience on the way to the next one, which
/// only the player's record carries after a battle or a claim.
void KeepHeroesWithTheTeam(const Model::UserStat& team, int levelsGained)
{
    const auto characters = CharacterManager::Instance();
    if (!characters)
        return;
    for (const auto& hero : characters->Characters()) {
        hero->Level = team.Level;
        hero->XP = team.XP;
        if (levelsGained != 0)
            AnalyticsManager::ReportProgressionEvent("character", team.Level, 0, levelsGained, 0, hero->ID);
    }
}

void ReportProgression(const Model::UserStat& before, const Model::UserStat& after)
{
    const int total = TotalExperience(after);
    const int experienceGained = total - TotalExperience(before);
    const int levelsGained = after.Level - before.Level;
    if (experienceGained != 0 || levelsGained != 0)
        AnalyticsManager::ReportProgressionEvent("core", after.Level, total, levelsGained, experienceGained, "");
    if (experienceGained != 0 || levelsGained != 0)
        KeepHeroesWithTheTeam(after, levelsGained);
}

}  // namespace

void ClientManager::SetupMiddlewares()
{
    _client->Middleware().BeforeRequest.Add(this, [this](const Ptr<RequestBuilder>& request) {
        if (_hasClientDatadownloaded && _user)
            _keptResults->BeforeRequest(_client, _user->Id, *request);
    });
    _client->Middleware().BeforeRequest.Add(this, &ClientManager::AddHeaders);
    _client->Middleware().Ended.Add(
        this, [this](const std::string& path, const Ptr<ResponseError>& error) { _pace.OnEnded(path, error); });
    _client->Middleware().AfterResponse.Add(this, &ClientManager::HandleResponse);
    _client->ServerLeft.Add(this, [this] { _keptResults->OnUnanswered(); });
    _client->ServerReturned.Add(this, &ClientManager::OnServerReturned);
}

void ClientManager::OnServerReturned()
{
    if (!_hasClientDatadownloaded || !_user)
        return;
    _keptResults->OnAnswered(_client, _user->Id);
    // What reached it while it was away may have been carried out without a word back, a purchase that the player
    // was told to check in the balance among them. One that the outage held has just gone again, and tells it.
    if (!_client->IsRequestActive(BalancesPath))
        _client->At(BalancesPath)->Background()->Get();
}

void ClientManager::SetupWindowManagerMiddleware()
{
    _client->Middleware().BeforeRequest.Add(this, [this](const Ptr<RequestBuilder>& request) {
        if (request->Attempt() == 0 && !request->IsBackground())
            _requestTimer = 0;
    });
    _client->Middleware().AfterResponse.Add(this, [this](Ptr<ResponseError>, Ptr<BaseResponseWrapper> envelope) {
        if (envelope && envelope->OriginalRequest->IsBackground())
            return;
        if (_client->IsServerAway())
            _requestTimer = 0;
        else
            StopRequestTimer();
    });
}

void ClientManager::AddHeaders(const Ptr<RequestBuilder>& request) const
{
    const bool isSignedIn = _user && !_token.empty();
    if (isSignedIn)
        request->Header("qel-req-id", _user->Id + "-" + request->RequestId());
    if (const std::string token = isSignedIn ? _token : GetAccessToken(); !token.empty())
        request->Header("qel-token", token);
    request->Header("qel-device-id", PlatformHelper::Instance()->DeviceID())
        ->Header("qel-version", AppVersion::APP_VERSION)
        ->Header("qel-platform", Platform())
        ->Header("qel-bundle", platform::Settings::GetString("app.package"));
}

void ClientManager::HandleResponse(const Ptr<ResponseError>& error, const Ptr<BaseResponseWrapper>& envelope)
{
    if (error)
        return HandleResponseError(*error);
    const bool isRepeat = !envelope->ResponseId.empty() && !_receivedMessages.insert(envelope->ResponseId).second;
    if (isRepeat)
        return;
    ClientErrorManager::ResetErrorCounter();
    ApplyEnvelope(*envelope);
}

void ClientManager::HandleResponseError(const ResponseError& error)
{
    switch (error.statusCode) {
    case ClientErrorCodes::STATUS_MAINTENANCE_MODE:
        return ClientErrorManager::HandleFatalError(std::string(MaintenanceMessage));
    case ClientErrorCodes::INVALID_SESSION_FORCE_LOGOUT:
        return OnSessionCalledOver();
    case ClientErrorCodes::STATUS_FORCE_UPDATE:
        return ClientErrorManager::ShowErrorMessage("ID_ERROR_FORCE_UPDATE_TITLE", "ID_ERROR_FORCE_UPDATE_MESSAGE",
            "ID_ERROR_FORCE_UPDATE_BUTTON", OnForceUpdate);
    case ClientErrorCodes::TOKEN_EXPIRE_STATUS_CODE:
        return OnTokenRefused();
    }

    if (error.silent)
        return;
    if (error.fatal || !_hasClientDatadownloaded)
        ClientErrorManager::HandleFatalError(error.message);
    else
        ClientErrorManager::ShowErrorMessage(error.message);
}

void ClientManager::OnTokenRefused()
{
    if (!CountSessionEnded()) {
        DeleteAccessToken();
        return StopSigningIn(_hasClientDatadownloaded ? SessionKeepsEndingMessage : SignInRefusedMessage);
    }
    const double wait = WaitBeforeSignIn();
    base::LogInfo("The server refused the token: signing in again in {} seconds", wait);
    _signInNotBefore = base::Clock::Seconds() + wait;
    _signInWaitLine = "ID_SIGN_IN_AGAIN_SOON";
    RenewToken();
}

void ClientManager::OnSessionCalledOver()
{
    ClientErrorManager::HandleFatalError(std::string(InvalidSessionMessage));
}

bool ClientManager::TellsSignInPaused(std::string_view message)
{
    constexpr std::string_view Paused[] = {SignInRefusedMessage, SessionKeepsEndingMessage, MaintenanceGoesOnMessage,
        ServerKeepsFailingMessage, ServerKeepsSilentMessage};
    return std::ranges::find(Paused, message) != std::end(Paused);
}

void ClientManager::EndSessionOnFatalError(const std::string& message)
{
    // Each road back to the title signs in again, and one that the server closes at every session would otherwise
    // loop as fast as the player answers its alert: maintenance, a path that fails, a server that does not answer,
    // as much as a refused token. They are counted as one.
    if (CountSessionEnded())
        return ClientErrorManager::HandleFatalError(
            message, "ID_BUTTON_CONTINUE", Keep(this, &ClientManager::SignInAgainAfterTheWait));
    if (message == MaintenanceMessage)
        return StopSigningIn(MaintenanceGoesOnMessage);
    if (message == InvalidSessionMessage)
        return StopSigningIn(SessionKeepsEndingMessage);
    const bool unanswered = ResponseError::TellsServerAway(message) && message != ServerUnavailableMessage;
    StopSigningIn(unanswered ? ServerKeepsSilentMessage : ServerKeepsFailingMessage);
}

bool ClientManager::CountSessionEnded()
{
    // A server whose clock is off calls every token expired, and one that fails on a single path ends each new session
    // as soon as the hub asks for it again. Signing in again each time, the game would ask for a new session every few
    // seconds for as long as it ran, and the player would only watch the title and the loading come and go. A session
    // that stood a while shows that the server takes them again: the count starts afresh.
    const bool stood = _hasClientDatadownloaded && base::Clock::Seconds() - _loggedInAt >= SessionStandsSeconds;
    if (stood)
        _sessionsEnded = 0;
    return ++_sessionsEnded <= MostSignInsAfterRefusedTokens;
}

double ClientManager::WaitBeforeSignIn() const
{
    return std::min(LongestWaitBeforeSignIn, FirstWaitAfterRefusedToken * std::pow(2.0, _sessionsEnded - 1));
}

void ClientManager::StopSigningIn(std::string_view message)
{
    // What is kept (results, receipts) stays kept: it waits for a session that stands, as at any end of a session.
    base::LogWarning(
        "The server ended {} sessions in a row: the game waits for the player to sign in again", _sessionsEnded);
    ClientErrorManager::HandleFatalError(
        std::string(message), "ID_BUTTON_TRY_AGAIN", Keep(this, &ClientManager::SignInAgainAfterTheWait));
}

void ClientManager::SignInAgainAfterTheWait()
{
    _signInNotBefore = base::Clock::Seconds() + WaitBeforeSignIn();
    _signInWaitLine = CountdownLine;
    ClientErrorManager::OnConfirmQuit();
}

void ClientManager::OnForceUpdate()
{
    // A client that is too old may be turned away before it has any game data.
    const std::string page = Tables() ? Tables()->Constants->GetStringConstant("android_store") : "";
    platform::OpenInBrowser(page.empty() ? platform::Settings::GetString("app.store_page") : page);
}

void ClientManager::ApplyEnvelope(const BaseResponseWrapper& envelope)
{
    if (envelope.user)
        _user = envelope.user;
    if (const std::string* token = envelope.headers.Find("token")) {
        _token = *token;
        SetAccessToken(_token);
    }
    if (envelope.stat)
        ApplyStat(envelope.stat);
    if (envelope.Inventory)
        InventoryManager::Instance()->UpdateInventory(envelope.Inventory);
    if (envelope.TS) {
        _serverTs = *envelope.TS;
        _deltaTs = base::Clock::Seconds();
    }
    if (envelope.gamedata)
        _serverGamedata = envelope.gamedata;
    if (const std::string* billingKey = envelope.headers.Find("android-key"))
        InAppPurchaseManager::Initialize(*billingKey);
}

void ClientManager::ApplyStat(const Ptr<Model::UserStat>& stat)
{
    if (_stat && Tables())
        ReportProgression(*_stat, *stat);
    _stat = stat;
    _statArrivedAt = base::Clock::Seconds();
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::USER_STATS_UPDATED);
}

double ClientManager::SecondsSinceStatArrived() const
{
    return _statArrivedAt ? base::Clock::Seconds() - *_statArrivedAt : std::numeric_limits<double>::max();
}

}  // namespace QEL::Client
