/*
 * Supplies the text sent for analytics: event names first, then parameter names, then fixed
 * parameter values, so an event can be put together without literals at the call site. The
 * FIRE_BASE_APP prefix belongs to the C++ names and is not in the text. The namespace CM also
 * holds the asset ids of template_paths.h, so a name used in one header must not be declared again
 * in the other.
 */
#pragma once

/// Names of analytics events, of their parameters and of fixed parameter values.
namespace ConstantsManager::CM {

inline constexpr auto FIRE_BASE_APP_INSTALL_EVENT = "app_install";
inline constexpr auto FIRE_BASE_APP_APP_LAUNCH_EVENT = "app_launch";
// A purchase event, whose text starts with "iap" although the screen events further down start
// with "iap_store". Changing the text of an event starts a new series in the reports, since events
// are told apart by name.
inline constexpr auto FIRE_BASE_APP_IAP_EVENT = "iap_purchase";
inline constexpr auto FIRE_BASE_APP_TUTORIAL_START_EVENT = "tutorial_start";
inline constexpr auto FIRE_BASE_APP_TUTORIAL_COMPLETE_EVENT = "tutorial_complete";
inline constexpr auto FIRE_BASE_APP_OFFERWALL_OPEN_EVENT = "offerwall_open";
inline constexpr auto FIRE_BASE_APP_OFFERWALL_CLOSE_EVENT = "offerwall_close";
inline constexpr auto FIRE_BASE_APP_MORE_GAMES_OPEN_EVENT = "more_games_open";
inline constexpr auto FIRE_BASE_APP_FACEBOOK_EVENT = "social_facebook";
inline constexpr auto FIRE_BASE_APP_TWITTER_EVENT = "social_twitter";
inline constexpr auto FIRE_BASE_APP_YOUTUBE_EVENT = "social_youtube";
inline constexpr auto FIRE_BASE_APP_IAP_STORE_OPEN_EVENT = "iap_store_open";
inline constexpr auto FIRE_BASE_APP_IAP_STORE_CLOSE_EVENT = "iap_store_close";
inline constexpr auto FIRE_BASE_APP_AD_CLICK_EVENT = "ad_click";
inline constexpr auto FIRE_BASE_APP_AD_CANCEL_EVENT = "ad_cancel";
inline constexpr auto FIRE_BASE_APP_AD_ON_SCREEN_EVENT = "ad_on_screen";
inline constexpr auto FIRE_BASE_APP_AD_IMPRESSION_SEEN_EVENT = "ad_impression_seen";
inline constexpr auto FIRE_BASE_APP_AD_REQUESTED_EVENT = "ad_requested";
inline constexpr auto FIRE_BASE_APP_AD_REWARD_GRANTED_EVENT = "ad_reward_granted";
// From here on the constants name parameters, not events. They are keys, to be paired with a value
// such as "android" or "Main Menu".
inline constexpr auto FIRE_BASE_APP_PARAMETER_PLATFORM = "platform";
inline constexpr auto FIRE_BASE_APP_PARAMETER_APP_VERISON = "app_version";
inline constexpr auto FIRE_BASE_APP_PARAMETER_IAP_BUNDLE_ID = "iap_bundle_id";
inline constexpr auto FIRE_BASE_APP_PARAMETER_CURRENCY = "currency";
inline constexpr auto FIRE_BASE_APP_PARAMETER_AMOUNT = "amount";
inline constexpr auto FIRE_BASE_APP_PARAMETER_NAVIGATION_SOURCE = "navigation_source";
inline constexpr auto FIRE_BASE_APP_PARAMETER_AD_PLACEMENT = "ad_placement";
inline constexpr auto FIRE_BASE_APP_PARAMETER_AD_TYPE = "ad_type";
inline constexpr auto FIRE_BASE_APP_PARAMETER_PURCHASE_MADE = "purchase_made";
inline constexpr auto FIRE_BASE_APP_PARAMETER_VALUE_ANDROID = "android";
inline constexpr auto FIRE_BASE_APP_PARAMETER_VALUE_IOS = "ios";
// These values are in title case with spaces, unlike the lower-case platform values above, and
// they are not text ids, so they stay the same in each language.
inline constexpr auto FIRE_BASE_APP_PARAMETER_VALUE_MAIN_MENU = "Main Menu";
inline constexpr auto FIRE_BASE_APP_PARAMETER_VALUE_SETTINGS_MENU = "Settings Menu";
inline constexpr auto FIRE_BASE_APP_PARAMETER_VALUE_INTERSTITIAL = "Interstitial";
inline constexpr auto FIRE_BASE_APP_PARAMETER_VALUE_REWARDED_VIDEO = "Rewarded Video";
inline constexpr auto FIRE_BASE_APP_PARAMETER_VALUE_Offerwall = "Offerwall";

}
