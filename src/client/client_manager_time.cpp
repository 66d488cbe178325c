/*
 * Tells server time in several forms and keeps the culture used to show dates. The culture is
 * looked up again through the localization on each update, and the last one found is held for
 * CurrentCulture.
 */
#include "base/clock.h"
#include "client/client_manager.h"
#include "client/culture_info.h"
#include "client/data/localization/localization_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "engine/scene/frame.h"

namespace QEL::Client {
namespace {

Ptr<CultureInfo> currentCulture;

const engine::ShutdownStep ForgetCulture{[] { currentCulture = nullptr; }};

}  // namespace

double ClientManager::GetUTCTime() const
{
    return _serverTs + (base::Clock::Seconds() - _deltaTs);
}

base::DateTime ClientManager::GetUTCDateTime() const
{
    return base::DateTime::FromUnixSeconds(GetUTCTime());
}

double ClientManager::GetLocalTime() const
{
    // Needs _user. TimeZone counts hours, so 2 adds 7200 seconds.
    return GetUTCTime() + base::TimeSpan::FromHours(_user->TimeZone).TotalSeconds();
}

base::DateTime ClientManager::GetLocalTimeByUTCTimestamp(double seconds)
{
    UpdateCurrentCulture();
    return base::DateTime::FromUnixSeconds(seconds).ToLocalTime();
}

Ptr<CultureInfo> ClientManager::UpdateCurrentCulture()
{
    if (!LocalizationManager::Instance())
        return nullptr;
    const Ptr<CultureInfo> culture = CultureInfo::Find(Localize("ID_TIME_CULTURE_INFO"));
    // A failed lookup returns null but leaves the previous culture in place.
    if (culture)
        currentCulture = culture;
    return culture;
}

Ptr<CultureInfo> ClientManager::GetCultureInfo(std::string_view textId)
{
    const Ptr<CultureInfo> culture = UpdateCurrentCulture();
    // A text with no translation gets the default locale's culture instead of the current one.
    if (!culture || LocalizationManager::Instance()->IsTranslated(textId))
        return culture;
    return CultureInfo::Find(LocalizationManager::DEFAULT_LOCALE);
}

Ptr<CultureInfo> ClientManager::CurrentCulture()
{
    return currentCulture ? currentCulture : CultureInfo::Find("en");
}

}  // namespace QEL::Client
