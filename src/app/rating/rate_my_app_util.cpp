/*
 * Decides whether the rating window may open and records the answer. Flag sets a mark in memory,
 * and Trigger later spends it and opens the window if the feature, the player's level and the
 * cooldown allow. The answer comes back through UpdateRMAProgress, which either completes the
 * question in the settings or stores the time from which the next cooldown counts.
 */
#include "app/rating/rate_my_app_util.h"

#include "app/links.h"
#include "app/rating/rate_my_app_controller.h"
#include "app/settings_manager.h"
#include "client/client_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "engine/scene/frame.h"
#include "platform/services/browser.h"
#include "platform/storage/preferences.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;
namespace Keys = ConstantsManager::DataConstants;
namespace Preferences = platform::Preferences;

// Kept in memory only, so a flag that was not used is gone after a restart.
bool _showRateMyApp = false;
const engine::ShutdownStep ResetFlag{[] { _showRateMyApp = false; }};

std::string UserId()
{
    return ClientManager::Instance()->User()->Id;
}

// The user's id is part of the key, so accounts sharing a device have separate cooldowns.
std::string TimerKey(const std::string& userId)
{
    return RateMyAppUtil::RMA_USER_PREFS_TIMER_KEY + userId;
}

/// Devices have stored it as a float, which is only good to about two minutes.
float NowAsStored()
{
    return static_cast<float>(CurrentPlayer::ServerTime());
}

}  // namespace

void RateMyAppUtil::Flag()
{
    _showRateMyApp = true;
}

bool RateMyAppUtil::IsFlagged()
{
    return _showRateMyApp;
}

void RateMyAppUtil::Trigger()
{
    // The order matters. While the feature is off, the exchange is not reached and the flag stays;
    // once it is reached, the flag is cleared even if the level or the cooldown then refuses, and
    // a new Flag is needed for another try.
    if (Enabled() && std::exchange(_showRateMyApp, false) && CanStartRMASequence())
        StartRateMyApp();
}

bool RateMyAppUtil::Enabled()
{
    return Tables()->Constants->IsRMAEnabled() && !IsRMAComplete();
}

bool RateMyAppUtil::IsRMAComplete()
{
    const auto manager = SettingsManager::Instance();
    // Settings that are not there yet count as not complete.
    return manager && manager->Settings() && manager->Settings()->RateMyAppComplete;
}

bool RateMyAppUtil::CanStartRMASequence()
{
    if (!Enabled() || CurrentPlayer::Level() < Tables()->Constants->GetRMALevelRequirement())
        return false;
    // The key has to be tested separately: without it GetExpireTime falls back to the present time
    // plus the cooldown, and a player who was never asked would be kept waiting for ever.
    return !Preferences::HasKey(TimerKey(UserId())) || GetExpireTime(UserId()) <= CurrentPlayer::ServerTime();
}

double RateMyAppUtil::GetExpireTime(const std::string& userId)
{
    // The cooldown is a double, so the sum loses no further precision. A stored time of
    // 1,700,000,000 with a cooldown of 24 hours, or 86,400 seconds, expires at 1,700,086,400.
    return Preferences::GetFloat(TimerKey(userId), NowAsStored()) + GetRMACooldownValue();
}

double RateMyAppUtil::GetRMACooldownValue()
{
    return base::TimeSpan::FromHours(Tables()->Constants->GetRMATimerAmount()).TotalSeconds();
}

void RateMyAppUtil::StartRateMyApp()
{
    // If no window comes back, nothing is recorded, and the player can be asked after another
    // Flag.
    if (const auto window = WindowsManager::Open<RateMyAppController>(CM::RATE_MY_APP_TEMPLATE, UILayer::POPUP))
        window->Init(UpdateRMAProgress, GoToRateApp, GoToGiveFeedback);
}

void RateMyAppUtil::UpdateRMAProgress(bool isComplete)
{
    // Completion ends the question through Enabled, which reads the same setting. Otherwise the
    // current time overwrites the old one, so each "later" starts a full cooldown.
    if (isComplete)
        SettingsManager::Instance()->CompleteRateMyApp();
    else
        Preferences::SetFloat(TimerKey(UserId()), NowAsStored());
    Preferences::Save();
}

void RateMyAppUtil::GoToRateApp()
{
    // Recorded before the browser opens, so the answer is already saved when the player leaves the
    // game. Whether a rating is really given is not known here.
    UpdateRMAProgress(true);
    platform::OpenInBrowser(GetRateLinkAndroid());
}

void RateMyAppUtil::GoToGiveFeedback()
{
    UpdateRMAProgress(true);
    platform::OpenInBrowser(GetFeedbackLinkAndroid());
}

std::string RateMyAppUtil::GetRateLinkAndroid()
{
    return Links::ConstantOr(Keys::RMA_URL_ANDROID_RATE, Links::StorePage());
}

std::string RateMyAppUtil::GetFeedbackLinkAndroid()
{
    return Links::ConstantOr(Keys::RMA_URL_ANDROID_FEEDBACK, Links::BuiltIn("community"));
}

std::string RateMyAppUtil::GetRateLinkIOS()
{
    return Links::ConstantOr(Keys::RMA_URL_IOS_RATE, Links::StorePage());
}

std::string RateMyAppUtil::GetFeedbackLinkIOS()
{
    return Links::ConstantOr(Keys::RMA_URL_IOS_FEEDBACK, Links::BuiltIn("community"));
}

}  // namespace UI
