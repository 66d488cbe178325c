/*
 * Runs the side work of a login: it reports the install's attribution, plays a welcome sound,
 * connects the offer wall and logs app launches. Attribution and sound are routines that wait
 * across frames, so neither holds up its caller. The offer wall answers through a signal that is
 * subscribed only between OnEnabled and OnDisabled, and its user id is set from that answer.
 */
#include "app/setup.h"
#include "base/log.h"
#include "client/app_version.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/services/user_service.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "platform/services/attribution.h"
#include "platform/services/game_services.h"
#include "platform/services/offer_wall.h"
#include "platform/services/product_analytics.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "progression/fyber_utils.h"

// What a login sets going beside its own steps.

namespace QEL::Client {
namespace {

// Used as a flag despite its name: 0 until StartProductAnalytics has run once, 1 from then on.
constexpr std::string_view FirstLoginPassedKey = "AppLaunchFirstEventCount";

std::string ToJsonText(const platform::Attribution::Record& install)
{
    return base::Json::Object(
        {{"adid", install.AdId}, {"network", install.Network}, {"adgroup", install.AdGroup},
            {"campaign", install.Campaign}, {"creative", install.Creative}, {"clickLabel", install.ClickLabel},
            {"trackerName", install.TrackerName}, {"trackerToken", install.TrackerToken}})
        .Write();
}

}  // namespace

void ClientManager::ConfigureGameServices()
{
    platform::GameServices::Activate({.RequestIdToken = true, .RequestServerAuthCode = true});
}

Routine ClientManager::ListenForAttribution()
{
    co_await Until([this] { return _hasClientDatadownloaded; });
    // Ends on a record or on the ready flag, whichever comes first. Ready with no record sends
    // nothing, so a missing attribution cannot keep the routine waiting.
    co_await Until([] { return platform::Attribution::Read() || Setup::AttributionReady; });
    if (const auto install = platform::Attribution::Read())
        _userService->SetUserAttribution(ToJsonText(*install));
}

void ClientManager::PlayWelcomeDitty()
{
    // The flag is set before the routine starts, so a later call does nothing, even when the clip
    // failed to load.
    if (!std::exchange(welcomeDittyPlayed, true))
        StartRoutine(WelcomeDitty());
}

Routine ClientManager::WelcomeDitty()
{
    const auto clip = engine::Content::Load<AudioClip>("Audio/zanth_splashscreen");
    if (!clip)
        co_return;

    _welcomeDitty = SceneObject::Create("WelcomeBackDitty");
    _welcomeDitty->AddComponent<AudioListener>();
    const auto source = _welcomeDitty->AddComponent<AudioSource>();
    source->Clip = clip;
    source->Play();
    // Capturing source by reference holds because the local lives in the coroutine's frame, which
    // outlasts the wait.
    co_await While([&] { return source && source->IsPlaying(); });
    engine::Destroy(_welcomeDitty);
}

void ClientManager::OnEnabled()
{
    platform::OfferWall::Connected().Add(this, &ClientManager::OnOfferWallConnected);
}

void ClientManager::OnDisabled()
{
    platform::OfferWall::Connected().Remove(this, &ClientManager::OnOfferWallConnected);
}

void ClientManager::StartOfferWall()
{
    if (!UI::FyberUtils::IsOfferWallEnabled())
        return;
    platform::OfferWall::Connect(platform::Settings::GetString("offer_wall.sdk_key"));
    platform::OfferWall::SetDebugEnabled(false);
}

void ClientManager::OnOfferWallConnected(bool succeeded)
{
    // The answer may come while there is no user, so _user is tested before its id is read.
    if (!succeeded)
        base::LogWarning("The offer wall could not connect");
    else if (_user)
        platform::OfferWall::SetUserId(_user->Id);
}

// Needs a signed-in user, as _user is read unchecked. The first run stores 1 and logs no
// app_launch; the second finds 1 and logs it.
void ClientManager::StartProductAnalytics() const
{
    platform::ProductAnalytics::SetUserId(_user->Id);
    if (platform::Preferences::GetInt(FirstLoginPassedKey) != 0) {
        platform::ProductAnalytics::LogEvent(
            "app_launch", base::Json::Object({{"app_version", AppVersion::APP_VERSION}, {"platform", "android"}}));
        return;
    }
    platform::Preferences::SetInt(FirstLoginPassedKey, 1);
    platform::Preferences::Save();
}

}  // namespace QEL::Client
