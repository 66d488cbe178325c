/*
 * Looks up the addresses of outside pages in the platform settings by fixed keys. Nothing is kept
 * between calls, so each call reads the setting again and hands the caller its own string.
 */
#include "client/data/constants/data_constants.h"

#include "platform/storage/settings.h"

namespace ConstantsManager::DataConstants {

std::string URL_DEFAULT_CUSTOMER_SUPPORT()
{
    return platform::Settings::GetString("support.contact_page");
}

std::string URL_DEFAULT_TERMS_OF_SERVICE()
{
    return platform::Settings::GetString("pages.terms");
}

std::string URL_DEFAULT_PRIVACY_POLICY()
{
    return platform::Settings::GetString("pages.privacy");
}

std::string URL_DEFAULT_FORUMS()
{
    return platform::Settings::GetString("pages.community");
}

// The two stores have separate keys, so the caller picks the function for its platform.
std::string URL_DEFAULT_MOREGAMES_IOS()
{
    return platform::Settings::GetString("pages.more_games_ios");
}

std::string URL_DEFAULT_MOREGAMES_ANDROID()
{
    return platform::Settings::GetString("pages.more_games_android");
}

std::string URL_DEFAULT_SPECIAL_EVENT_LEADERBOARD()
{
    return platform::Settings::GetString("pages.special_event_leaderboard");
}

}  // namespace ConstantsManager::DataConstants
