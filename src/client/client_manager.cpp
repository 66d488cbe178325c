/*
 * Takes the game from no connection to a signed-in session and tears that down again. `Connect`
 * ends the previous client, sits out any wait before the next sign-in, and finds the server's
 * address; `SetupClient` then builds a client, its middlewares and its services, and logs in at
 * once or when the socket is up. `SetState` passes each announced state to the registered
 * listeners. The address and how it was chosen are kept outside the component, so a new manager
 * finds them again.
 */
#include "client/client_manager.h"

#include "app/setup.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/keep.h"
#include "client/achievement_received.h"
#include "client/app_version.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/client_listener.h"
#include "client/data/localization/localize.h"
#include "client/kept_results.h"
#include "client/server_throbber.h"
#include "client/services/achievement_service.h"
#include "client/services/campaign_service.h"
#include "client/services/character_service.h"
#include "client/services/chat/chat_manager.h"
#include "client/services/chat/chat_service.h"
#include "client/services/event_service.h"
#include "client/services/gift_service.h"
#include "client/services/guild_service.h"
#include "client/services/product_service.h"
#include "client/services/pvp_service.h"
#include "client/services/user_inventory_service.h"
#include "client/services/user_service.h"
#include "client/services/user_settings_service.h"
#include "client/services/user_stat_service.h"
#include "engine/scene/frame.h"
#include "platform/services/push_notifications.h"
#include "platform/services/social_network.h"
#include "platform/storage/settings.h"

#include <cmath>

REGISTER_TYPE(QEL::Client::ClientManager);

namespace QEL::Client {
namespace {

using base::Json;

/// The base URL of the back end, once it was discovered or chosen.
std::optional<std::string> _URI;
// Only `SetURI` sets this. A discovered address also lands in `_URI` but leaves it false, so the
// next `Connect` reads the configuration again.
bool serverChosenByHand = false;
std::optional<std::string> localAddress;

const engine::ShutdownStep ForgetThisRun{[] {
    _URI.reset();
    serverChosenByHand = false;
    localAddress.reset();
    ClientManager::offlineConsentSessionValid = false;
    ClientManager::welcomeDittyPlayed = false;
}};

/// The entry for this platform and version, else the default, else production.
std::string ServerNamedIn(std::string_view configurationText)
{
    // Text that does not parse counts as an empty configuration, so a garbled answer leads to
    // production instead of failing the sign-in.
    const Json configuration = Json::TryParse(configurationText).value_or(nullptr);
    const std::string defaultUrl = configuration["default"].TextOr("");
    const std::string url = configuration[ClientManager::Platform()][AppVersion::APP_VERSION].TextOr(defaultUrl);
    return url.empty() ? ClientManager::AddressOf(Servers::PRODUCTION_BLUE) : url;
}

}  // namespace

std::string ClientManager::GetURI()
{
    // The fallback serves callers that ask early: `SetURI` and `OnServerConfiguration` both fill
    // `_URI` before `SetupClient` reads it.
    return _URI ? *_URI : AddressOf(Servers::DEV_5);
}

void ClientManager::SetURI(std::string url)
{
    _URI = std::move(url);
    serverChosenByHand = true;
}

std::string ClientManager::AddressOf(Servers server)
{
    if (server == Servers::LOCAL && localAddress)
        return *localAddress;
    return platform::Settings::GetString("server.environments." + EnumName(server));
}

void ClientManager::SetLocalAddress(std::string url)
{
    localAddress = std::move(url);
}

void ClientManager::ResetLocalAddress()
{
    localAddress.reset();
}

std::string ClientManager::Platform()
{
    return platform::Settings::GetString("app.platform");
}

void ClientManager::OnCreated()
{
    Object()->SetName("ClientManager");
    _keptResults = New<QEL::Client::KeptResults>(_pace);
    ActivateSocialNetwork();
    SetState(ConnectionState::DISCONNECTED, true);
    ConfigureGameServices();
}

void ClientManager::OnDestroyed()
{
    // The discovery request belongs to a client of its own, so canceling the requests of `_client`
    // would not reach it.
    CancelDiscovery();
    if (_client)
        _client->CancelPendingRequests();
    Close();
}

void ClientManager::ActivateSocialNetwork()
{
    if (platform::SocialNetwork::IsInitialized())
        platform::SocialNetwork::ActivateApp();
    else
        platform::SocialNetwork::Initialize(platform::SocialNetwork::ActivateApp);
}

void ClientManager::Connect()
{
    _hasClientDatadownloaded = false;
    StopRequestTimer();
    // A client whose socket is down counts as disconnected, but would come back by itself.
    if (_client || _state != ConnectionState::DISCONNECTED)
        Disconnect(true);
    SetState(ConnectionState::CONNECTING, true);
    GetOrAddComponent<ClientErrorManager>();

    // A wait left from an earlier `Connect` would otherwise find the server a second time. With
    // `_signInNotBefore` at 110 and the clock at 100, the new one lasts 10 seconds.
    _signInWait.Stop();
    if (const double wait = _signInNotBefore - base::Clock::Seconds(); wait > 0)
        _signInWait = StartRoutine(FindServerAfter(static_cast<float>(wait), _signInWaitLine));
    else
        FindServer();
}

void ClientManager::FindServer()
{
    if (serverChosenByHand)
        SetupClient();
    else
        GetServerURI();
}

Routine ClientManager::FindServerAfter(float seconds, std::string lineId)
{
    if (lineId != CountdownLine) {
        AppendLoginLog(Localize(lineId));
        co_await RealSeconds(seconds);
        FindServer();
        co_return;
    }
    // The seconds are counted down, so that a long wait does not look stuck.
    const double end = base::Clock::Seconds() + seconds;
    // From 2.5 seconds it shows 3 and sleeps 0.5, shows 2 and sleeps 1, then shows 1 in the
    // singular line and sleeps 1. What is left is taken from the clock each time, so late wake-ups
    // do not add up.
    for (double left = seconds; left > 0; left = end - base::Clock::Seconds()) {
        const double shown = std::ceil(left);
        AppendLoginLog(Format(Localize(shown == 1 ? CountdownLastSecondLine : CountdownLine), static_cast<int>(shown)));
        co_await RealSeconds(static_cast<float>(left - (shown - 1)));
    }
    FindServer();
}

void ClientManager::GetServerURI()
{
    ServerThrobber::Show();
    // This client has no base URL, so the setting must hold a whole one. The request is kept so
    // that `CancelDiscovery` can stop it when a new `Connect` or a disconnect overtakes it.
    _discovery = New<QEL::Client::Client>()->At(platform::Settings::GetString("server.configuration_url"));
    _discovery->RawResponse()->Get<Ptr<BaseResponseWrapper>>(Keep(this, &ClientManager::OnServerConfiguration));
}

void ClientManager::OnServerConfiguration(Ptr<ResponseError> error, Ptr<BaseResponseWrapper> answer)
{
    ServerThrobber::Hide();
    if (error)
        return ClientErrorManager::HandleFatalError(error->message);
    _URI = ServerNamedIn(answer->httpResponse->Body);
    SetupClient();
}

void ClientManager::CancelDiscovery()
{
    if (const auto discovery = std::exchange(_discovery, nullptr))
        discovery->Cancel();
}

void ClientManager::SetupClient()
{
    if (!_androidGCMRegistrationId)
        platform::PushNotifications::Register(WhileAlive(this, [this](std::string id) { SendRegistrationId(id); }));

    _client = New<QEL::Client::Client>(GetURI());
    if (!Setup::ForceHTTP) {
        SocketConnect();
        // This has to follow `SocketConnect`, since a subscription made before the client has a
        // socket manager is lost.
        _client->On<Ptr<AchievementsWrapper>>("achievementReceived", OnAchievementsReceived);
    }
    SetupMiddlewares();
    SetupWindowManagerMiddleware();
    CreateServices();

    // With `ForceHTTP` there is no socket to wait for, and with neither flag the login goes over
    // HTTPS while the socket still connects. Only `ForceSocketIO` alone leaves the login to
    // `OnSocketConnected`.
    if (Setup::ForceHTTP || !Setup::ForceSocketIO) {
        SetState(ConnectionState::CONNECTED, true);
        Login();
    }
}

// Every new client gets a new set, so a service pointer held across a sign-in still points to the
// old one.
void ClientManager::CreateServices()
{
    _userService = New<Service::UserService>();
    _campaignService = New<Service::CampaignService>();
    _userStatService = New<Service::UserStatService>();
    _userSettingsService = New<Service::UserSettingsService>();
    _characterService = New<Service::CharacterService>();
    _userInventoryService = New<Service::UserInventoryService>();
    _productService = New<Service::ProductService>();
    _achievementService = New<Service::AchievementService>();
    _giftService = New<Service::GiftService>();
    _pvpService = New<Service::PVPService>();
    _eventService = New<Service::EventService>();
    _chatService = New<Service::ChatService>();
    _guildService = New<Service::GuildService>();
}

void ClientManager::SocketConnect()
{
    // Comes first, because the client drops listeners while it has no socket manager.
    _client->Connect();
    _client->OnConnect({this, &ClientManager::OnSocketConnected});
    _client->OnDisconnect({this, [this] { SetState(ConnectionState::DISCONNECTED, true); }});
    // Opening again reuses the manager and the listeners on it, so they must not be added a second
    // time.
    _client->OnReconnectFailed({this, [this] { _client->Connect(); }});
}

// With a player known, this is a socket that came back during a session, so no login is needed.
// Without one, `SetupClient` has already started the login unless the socket is forced.
void ClientManager::OnSocketConnected()
{
    // The heartbeat tells the server whose socket this is.
    if (_user)
        HeartbeatCall();
    else if (Setup::ForceSocketIO)
        Login();
    SetState(ConnectionState::CONNECTED, true);
}

void ClientManager::Disconnect(bool reconnect)
{
    CancelDiscovery();
    ++_loginSerial;
    if (_client) {
        // Nothing more leaves with this session's token: the next one comes with a new client.
        _client->End();
        // The end of the old socket is no news when a new connection is on its way.
        if (reconnect)
            _client->Close();
        // After `Close` this finds no socket and merely cancels requests. Otherwise the listeners
        // are still attached, and the one from `SocketConnect` moves the state to DISCONNECTED.
        _client->Disconnect();
        StopRequestTimer();
        // After a fatal error the screens stay open under its alert until the player goes back to the title, and
        // they keep the last player that the server sent. The next login forgets it.
        if (reconnect) {
            _user = nullptr;
            _hasClientDatadownloaded = false;
            SetState(ConnectionState::CONNECTING, true);
        }
    }
    ResetChatConnection();
}

void ClientManager::Close()
{
    if (_client)
        _client->Close();
}

void ClientManager::ResetChatConnection()
{
    if (const auto chat = ChatManager::Instance())
        chat->ResetChatConnection();
}

void ClientManager::SetState(ConnectionState state, bool notify)
{
    _state = state;
    if (!notify)
        return;
    // A listener may register or unregister while it is being told, so the loop runs over a copy,
    // and one destroyed meanwhile is skipped.
    for (const Ref<ClientListener>& listener : List(subSystems)) {
        if (listener)
            listener->OnSubSystemState(state);
    }
}

void ClientManager::RegisterSubsystem(const Ref<ClientListener>& listener)
{
    // The current state is not passed on here: a newcomer starts as DISCONNECTED and hears of the
    // connection at the next announced change.
    subSystems.AddUnique(listener);
}

void ClientManager::UnRegisterSubsystem(const Ref<ClientListener>& listener)
{
    subSystems.Remove(listener);
}

Routine ClientManager::AreAllSubsystemsReady()
{
    const auto isConnected
        = [](const Ref<ClientListener>& listener) { return listener->SubSystemState() == ConnectionState::CONNECTED; };
    // Yields no answer despite the name: the wait ends once every listener's own state is
    // CONNECTED, so a single one that lags holds it up.
    co_await Until([&] { return subSystems.All(isConnected); });
}

}  // namespace QEL::Client
