#pragma once

#include "base/date_time.h"
#include "base/json.h"
#include "client/connection_state.h"
#include "client/held_requests.h"
#include "client/resend_pace.h"
#include "client/response_error.h"
#include "client/servers.h"
#include "engine/scene/singleton.h"

#include <optional>
#include <unordered_set>

namespace QEL::Client {

class BaseResponseWrapper;
class Client;
class ClientListener;
class KeptResults;
class CultureInfo;
class RequestBuilder;
struct AchievementsWrapper;
struct RedshiftAnalytics;
struct ResponseGameData;

namespace Model {
class User;
class UserStat;
}  // namespace Model

namespace Service {
class AchievementService;
class CampaignService;
class CharacterService;
class ChatService;
class EventService;
class GiftService;
class GuildService;
class ProductService;
class PVPService;
class UserInventoryService;
class UserService;
class UserSettingsService;
class UserStatService;
}  // namespace Service

/// The connection to the back end, for the whole run. It finds the server, signs the player in, applies every answer
/// to the player's records, keeps the server's clock, and hands out the services through which the game calls.
class ClientManager : public Singleton<ClientManager> {
public:
    using Servers = QEL::Client::Servers;

    static inline const std::string VORTAN_ACCESS_TOKEN_KEY = "__access_token__";
    // Devices have stored these two with this spelling.
    static inline const std::string VORTAN_GUEST_USER_TOKEN_KEY = "__guest_acount_token__";
    static inline const std::string VORTAN_GUEST_USER_TOKEN_BACKUP_KEY = "__guest_acount_token_backup__";

    /// The player has accepted the consent prompt of the first start, and the server does not know it yet.
    static inline bool offlineConsentSessionValid = false;
    static inline bool welcomeDittyPlayed = false;

    // The services. They are empty until a server was found, and are new after each `Connect`.

    Ptr<Service::UserService> UserService() const { return _userService; }
    Ptr<Service::CampaignService> CampaignService() const { return _campaignService; }
    Ptr<Service::UserStatService> UserStatService() const { return _userStatService; }
    Ptr<Service::UserSettingsService> UserSettingsService() const { return _userSettingsService; }
    Ptr<Service::CharacterService> CharacterService() const { return _characterService; }
    Ptr<Service::UserInventoryService> UserInventoryService() const { return _userInventoryService; }
    Ptr<Service::ProductService> ProductService() const { return _productService; }
    Ptr<Service::AchievementService> AchievementService() const { return _achievementService; }
    Ptr<Service::GiftService> GiftService() const { return _giftService; }
    Ptr<Service::PVPService> PVPService() const { return _pvpService; }
    Ptr<Service::EventService> EventService() const { return _eventService; }
    Ptr<Service::ChatService> ChatService() const { return _chatService; }
    Ptr<Service::GuildService> GuildService() const { return _guildService; }
    Ptr<QEL::Client::Client> Client() const { return _client; }
    /// The results that the server must hear, such as a battle's, kept on the device until it has.
    Ptr<QEL::Client::KeptResults> KeptResults() const { return _keptResults; }
    /// How soon each path may go again by itself, for the whole run. Every road that sends a request again without
    /// the player's asking waits on it.
    QEL::Client::ResendPace& Pace() { return _pace; }

    // The player. Each answer may replace these records, so fetch them anew when they are needed.

    /// Empty while nobody is signed in.
    Ptr<Model::User> User() const { return _user; }
    Ptr<Model::UserStat> UserStat() const { return _stat; }
    /// Seconds of the process's clock since an answer last brought the player's statistics; a great many before any.
    double SecondsSinceStatArrived() const;
    /// For play without a server.
    void SetPlayer(Ptr<Model::User> user, Ptr<Model::UserStat> stat)
    {
        _user = std::move(user);
        _stat = std::move(stat);
    }

    // The server's clock, in seconds since 1970. Every timer of the meta game reads it.

    double GetUTCTime() const;
    base::DateTime GetUTCDateTime() const;
    /// Shifted by the time zone of the player's account.
    double GetLocalTime() const;
    double ServerTS() const { return _serverTs; }
    double DeltaTS() const { return _deltaTs; }

    /// The moment as the device's own clock would show it.
    static base::DateTime GetLocalTimeByUTCTimestamp(double seconds);
    static base::DateTime UnixTimeStampToLocalDateTime(double seconds) { return GetLocalTimeByUTCTimestamp(seconds); }
    /// Makes the culture of the game's language the current one. Empty, and nothing changes, when it is not known.
    static Ptr<CultureInfo> UpdateCurrentCulture();
    static Ptr<CultureInfo> GetCultureInfo() { return UpdateCurrentCulture(); }
    /// For dates put into that text: English when the text has not been translated, so that it reads in one language.
    static Ptr<CultureInfo> GetCultureInfo(std::string_view textId);
    /// English until `UpdateCurrentCulture` has found another.
    static Ptr<CultureInfo> CurrentCulture();

    // The connection.

    /// Finds the server, connects and logs in, in place of any earlier connection.
    void Connect();
    /// Cancels the pending requests and ends the client's session: nothing more is sent through it. With `reconnect`,
    /// a `Connect` is expected to follow, and the user is forgotten at once; without it, as after a fatal error, the
    /// screens under the error's alert keep the last user until the next login.
    void Disconnect(bool reconnect);
    /// Ends the session and forgets its access token, then goes back to the title screen, whose login starts a new
    /// one: with the platform account, or with the guest token when there is no platform account.
    void Logout();
    void Close();
    /// Does nothing while there is no guild chat.
    static void ResetChatConnection();
    ConnectionState State() const { return _state; }
    bool IsConnected() const { return _state == ConnectionState::CONNECTED; }
    void SetState(ConnectionState state, bool notify);

    void RegisterSubsystem(const Ref<ClientListener>& listener);
    void UnRegisterSubsystem(const Ref<ClientListener>& listener);
    /// Ends once every listener is connected.
    Routine AreAllSubsystemsReady();

    static std::string GetURI();
    /// Chooses the server by hand, so that none is discovered.
    static void SetURI(std::string url);
    static std::string AddressOf(Servers server);
    static void SetLocalAddress(std::string url);
    static void ResetLocalAddress();

    /// "android" or "ios".
    static std::string Platform();
    /// The id for push notifications; empty when the device has none.
    std::string DeviceToken() const { return _androidGCMRegistrationId.value_or(""); }
    void SendRegistrationId(std::string id) { _androidGCMRegistrationId = std::move(id); }

    // Logging in.

    /// Signs the player in and fetches all that the first screen needs, in place of any login that is under way.
    void Login();
    void OnAcceptConsent();
    void DownloadLocalization(std::string_view language, std::function<void()> callback);
    /// Adds a line, which is already localised, to what the title screen shows of the login.
    static void AppendLoginLog(const std::string& text);
    bool IsClientReady() const { return _hasClientDatadownloaded; }
    bool HasClientDataDownloaded() const { return _hasClientDatadownloaded; }
    /// Setting it sends "OnClientDataDownloaded" to the components of this object.
    void SetHasClientDataDownloaded(bool downloaded);

    /// Calls back with the empty text, with "Cancel", or with what went wrong.
    void LoginWithFacebook(std::function<void(const std::string& error)> callback);
    void LinkFacebookAccount(Completion<> callback);
    void SwitchAccount();
    /// Forgets the access token and returns to the title screen, which logs in again.
    void RenewToken();
    /// The first wait of a sign-in that a refused token forces, in seconds. Each after it waits twice as long, up to
    /// the longest; so does each that the player asks for once the game has stopped signing in by itself.
    static constexpr double FirstWaitAfterRefusedToken = 3;
    static constexpr double LongestWaitBeforeSignIn = 300;
    /// Sessions that the server may end in a row, by refusing the token or calling the session over, each before it
    /// stood: at the next, the game stops signing in by itself, and the player is told.
    static constexpr int MostSignInsAfterRefusedTokens = 3;
    /// A session that has lasted this long since its login stands, and one that the server ends after that is the first
    /// of its kind again. As long as a held request waits after a login, so that one refused as it goes again still
    /// finds its sessions standing.
    static constexpr double SessionStandsSeconds = HeldRequests::WaitAfterLoginSeconds;
    /// What the player is told when the game stops signing in by itself: the server turned the sign-ins themselves
    /// away, or ended each session soon after it began.
    static constexpr std::string_view SignInRefusedMessage = "ID_ERROR_SIGN_IN_REFUSED";
    static constexpr std::string_view SessionKeepsEndingMessage = "ID_ERROR_SESSION_KEEPS_ENDING";
    /// The same, when each session ended on a fatal error: the server stayed closed for maintenance, kept failing, or
    /// kept leaving the game without an answer.
    static constexpr std::string_view MaintenanceGoesOnMessage = "ID_ERROR_MAINTENANCE_GOES_ON";
    static constexpr std::string_view ServerKeepsFailingMessage = "ID_ERROR_SERVER_KEEPS_FAILING";
    static constexpr std::string_view ServerKeepsSilentMessage = "ID_ERROR_SERVER_KEEPS_SILENT";
    /// Whether the message is one that tells the player that the game has stopped signing in by itself.
    static bool TellsSignInPaused(std::string_view message);
    /// A fatal error ends the session, and its alert leads back to the title: the end is counted with the others in a
    /// row, whatever ended them, and the sign-in after the alert waits as long as the count says. Once too many have
    /// ended in a row, the alert is the one that tells the player that the game has stopped signing in by itself, in
    /// words of what the server keeps doing.
    void EndSessionOnFatalError(const std::string& message);

    static std::string GetAccessToken();
    static void SetAccessToken(std::string_view token);
    static void DeleteAccessToken();
    static std::string GetUserGuestAccessToken();
    static void SetUserGuestAccessToken(std::string_view token);
    static void DeleteUserGuestAccessToken();
    /// Sets the guest token aside, now that the account is linked to one of the platform.
    static void UpgradeUserAccount();

    // Keeping the connection alive.

    /// Calls back at once while nobody is signed in.
    void HeartbeatCall(Completion<> callback = {});
    void StartHeartbeatCoroutine();
    void StopHeartbeat() { _heartbeatCoroutine.Stop(); }
    /// Also hides the slow-connection indicator.
    void StopRequestTimer();
    /// Posts the record as it is. `TelemetryManager::Send` asks first whether the server wants it.
    void SendAnalytics(const RedshiftAnalytics& record);

    // Raw socket events, which pass no hook and are never retried. Arguments are JSON arrays.

    using SocketHandler = std::function<void(const base::Json& arguments)>;

    void SendMessage(std::string_view event, base::Json arguments);
    void SendMessageTo(std::string_view room, std::string_view event, base::Json arguments);
    void SendMessageCB(std::string_view event, SocketHandler handler, base::Json arguments);
    /// Sends the payload as JSON text.
    void Send(std::string_view command, const base::Json& payload, SocketHandler callback);
    /// The same, with the text of the acknowledgement split at its first comma.
    void Send(std::string_view command, const base::Json& payload,
        std::function<void(const std::string& first, const std::string& rest)> callback);
    /// An event has one such listener, the first that was given.
    void RegisterClientEventListener(std::string_view event, SocketHandler callback);
    void UnRegisterClientEventListener(std::string_view event);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void Tick() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;

private:
    using LoginStep = void (ClientManager::*)();

    void FindServer();
    /// The title's line while a sign-in that the player asked for waits: the seconds left, and the last of them.
    static constexpr std::string_view CountdownLine = "ID_SIGN_IN_AGAIN_IN";
    static constexpr std::string_view CountdownLastSecondLine = "ID_SIGN_IN_AGAIN_IN_A_SECOND";

    Routine FindServerAfter(float seconds, std::string lineId);
    void GetServerURI();
    void OnServerConfiguration(Ptr<ResponseError> error, Ptr<BaseResponseWrapper> answer);
    void CancelDiscovery();
    void SetupClient();
    void CreateServices();
    void SocketConnect();
    void OnSocketConnected();
    static void ActivateSocialNetwork();

    void SetupMiddlewares();
    void SetupWindowManagerMiddleware();
    void AddHeaders(const Ptr<RequestBuilder>& request) const;
    void HandleResponse(const Ptr<ResponseError>& error, const Ptr<BaseResponseWrapper>& envelope);
    /// What was kept while the server was away goes again, and what it may have done meanwhile is fetched.
    void OnServerReturned();
    void HandleResponseError(const ResponseError& error);
    void OnTokenRefused();
    void OnSessionCalledOver();
    /// Counts a session that the server has ended; false once too many in a row have ended before they stood.
    bool CountSessionEnded();
    /// How long the next sign-in waits, by the sessions ended in a row.
    double WaitBeforeSignIn() const;
    /// The game signs in again only when the player asks, and then after the next wait.
    void StopSigningIn(std::string_view message);
    /// Back to the title, whose sign-in waits as long as the sessions ended in a row say, and counts it down.
    void SignInAgainAfterTheWait();
    void ApplyEnvelope(const BaseResponseWrapper& envelope);
    void ApplyStat(const Ptr<Model::UserStat>& stat);
    static void OnForceUpdate();

    void OnPlatformSignInEnded();
    void LoginWithAccessToken();
    void CreateGuestAccount();
    void LoginWithGuestToken();
    void OnSignedIn();
    void AskForConsent();
    Routine WaitForBilling();
    void DownloadGamedata();
    void LoadLanguage();
    void DownloadCampaigns();
    void DownloadCharacters();
    void DownloadInventory();
    void DownloadSettings();
    void DownloadProducts();
    void OnLoggedIn();
    /// Wraps a lambda or a `LoginStep` as a callback that does nothing once this login was given up.
    template<class Continuation>
    auto InThisLogin(Continuation continuation);
    /// The same, and the busy indicator shows until then.
    template<class Continuation>
    auto WhileBusy(Continuation continuation);
    /// A completion that goes on with the next step unless it gets an error.
    auto OnSuccess(LoginStep next);

    static void ConfigureGameServices();
    void PlayWelcomeDitty();
    Routine WelcomeDitty();
    Routine ListenForAttribution();
    static void StartOfferWall();
    void OnOfferWallConnected(bool succeeded);
    void StartProductAnalytics() const;

    Routine Heartbeat();
    void ShowSlowConnectionThrobber();
    void TryToHideSlowConnectionThrobber();
    static void OnAchievementsReceived(Ptr<ResponseError> error, Ptr<AchievementsWrapper> received);

    Ptr<QEL::Client::Client> _client;
    Ptr<QEL::Client::KeptResults> _keptResults;
    QEL::Client::ResendPace _pace;
    Ptr<RequestBuilder> _discovery;
    ConnectionState _state = ConnectionState::DISCONNECTED;
    List<Ref<ClientListener>> subSystems;
    std::optional<std::string> _androidGCMRegistrationId;

    Ptr<Service::UserService> _userService;
    Ptr<Service::CampaignService> _campaignService;
    Ptr<Service::UserStatService> _userStatService;
    Ptr<Service::UserSettingsService> _userSettingsService;
    Ptr<Service::CharacterService> _characterService;
    Ptr<Service::UserInventoryService> _userInventoryService;
    Ptr<Service::ProductService> _productService;
    Ptr<Service::AchievementService> _achievementService;
    Ptr<Service::GiftService> _giftService;
    Ptr<Service::PVPService> _pvpService;
    Ptr<Service::EventService> _eventService;
    Ptr<Service::ChatService> _chatService;
    Ptr<Service::GuildService> _guildService;

    Ptr<Model::User> _user;
    Ptr<Model::UserStat> _stat;
    std::optional<double> _statArrivedAt;
    /// The access token of this run.
    std::string _token;
    Ptr<ResponseGameData> _serverGamedata;
    double _serverTs = 0;
    /// The device's clock at the moment when `_serverTs` arrived.
    double _deltaTs = 0;
    /// The ids of the answers that were applied.
    std::unordered_set<std::string> _receivedMessages;

    /// Changes whenever a login starts or is given up.
    int _loginSerial = 0;
    bool _hasClientDatadownloaded = false;
    /// The sessions in a row that the server ended before they stood.
    int _sessionsEnded = 0;
    /// On `base::Clock::Seconds`: when the last login finished.
    double _loggedInAt = 0;
    /// On `base::Clock::Seconds`: a forced sign-in waits until then.
    double _signInNotBefore = 0;
    /// The text id of what the title shows while it waits; `CountdownLine` counts the seconds down.
    std::string _signInWaitLine;
    RoutineHandle _signInWait;
    Ref<SceneObject> _welcomeDitty;
    RoutineHandle _heartbeatCoroutine;
    double pauseStartTime = 0;
    float _requestTimer = 0;
    bool _showingSlowConnectionThrobber = false;
};

}  // namespace QEL::Client

using QEL::Client::ClientManager;
