#pragma once

#include "base/list.h"

#include <string>

/// The names of the events on the `GameEventsManager` bus. The tutorial's steps also name them in their data.
namespace QEL::Events::GameEventsConstants {

inline constexpr char USER_STATS_UPDATED[] = "USER_STATS_UPDATED";
inline constexpr char BACK_BUTTON_PRESSED[] = "BACK_BUTTON_PRESSED";
inline constexpr char NOTIFICATIONS_UPDATED[] = "NOTIFICATIONS_UPDATED";
inline constexpr char CARD_POPUP_ENABLED[] = "CARD_POPUP_ENABLED";
inline constexpr char CARD_POPUP_DISABLED[] = "CARD_POPUP_DISABLED";
inline constexpr char ABILITY_CARD_UPDATED[] = "ABILITY_CARD_UPDATED";
inline constexpr char ACCOUNT_UPDATED[] = "ACCOUNT_UPDATED";
/// A campaign or event battle's result that the device kept has been counted, and the player told what it brought.
inline constexpr char KEPT_RESULT_COUNTED[] = "KEPT_RESULT_COUNTED";
/// Not an event: a prism-shop notification id is this and the shop's expiry time.
inline constexpr char PRISM_SHOP_PREFIX[] = "PRISM_SHOP_";
inline constexpr char GUILD_MESSAGE_RECEIVED[] = "GUILD_MESSAGE_RECEIVED";
inline constexpr char QUEST_RECEIVED[] = "QUEST_RECEIVED";
inline constexpr char ON_QUIT_LOADOUT[] = "ON_QUIT_LOADOUT";
inline constexpr char OPEN_CAMPAIGN_NODE[] = "OPEN_CAMPAIGN_NODE";
inline constexpr char ON_PLAYER_LEVEL_UP[] = "ON_PLAYER_LEVEL_UP";
inline constexpr char INVENTORY_POPUP_ENABLED[] = "INVENTORY_POPUP_ENABLED";
inline constexpr char INVENTORY_POPUP_DISABLED[] = "INVENTORY_POPUP_DISABLED";
inline constexpr char EVENT_OPEN_GACHA[] = "EVENT_OPEN_GACHA";
inline constexpr char ON_CHAT_CONNECTED[] = "ON_CHAT_CONNECTED";
inline constexpr char ON_CARD_DONATED[] = "ON_CARD_DONATED";
inline constexpr char ON_CARD_REQUESTED[] = "ON_CARD_REQUESTED";
inline constexpr char ON_GUILD_MEMBER_KICKED[] = "ON_GUILD_MEMBER_KICKED";
inline constexpr char ON_GUILD_FRIENDLY_BATTLE_MESSAGE[] = "ON_GUILD_FRIENDLY_BATTLE_MESSAGE";
inline constexpr char REFRESH_PVP_CHEST_SLOTS[] = "REFRESH_PVP_CHEST_SLOTS";
inline constexpr char LATEST_PVP_CHEST_SLOTS[] = "LATEST_PVP_CHEST_SLOTS";
inline constexpr char ON_PVP_CHEST_OPENING[] = "ON_PVP_CHEST_OPENING";
inline constexpr char ANIMATE_PVP_MAIN_VIEW[] = "ANIMATE_PVP_MAIN_VIEW";
inline constexpr char ANIMATE_STAR_CHEST_COUNT[] = "ANIMATE_STAR_CHEST_COUNT";
inline constexpr char PRODUCT_PURCHASE_SUCCESSFUL[] = "PRODUCT_PURCHASE_SUCCESSFUL";
inline constexpr char PRODUCT_PURCHASE_FAILED[] = "PRODUCT_PURCHASE_FAILED";
inline constexpr char FTE_EVENT[] = "FTE_EVENT";
inline constexpr char CLICKABLE_CHEST_READY[] = "CLICKABLE_CHEST_READY";
inline constexpr char REPLAY_KIT_OPTIONS_CHANGED[] = "REPLAY_KIT_OPTIONS_CHANGED";
inline constexpr char ANDROID_VIDEO_CAPTURE_OVERLAY_STATE_CHANGED[] = "ANDROID_VIDEO_CAPTURE_OVERLAY_STATE_CHANGED";
inline constexpr char ON_MAIN_MODE_FADE_IN[] = "ON_MAIN_MODE_FADE_IN";

/// The names of the constants above, in their order.
List<std::string> GetAllConstants();

}  // namespace QEL::Events::GameEventsConstants

namespace GameEventsConstants = QEL::Events::GameEventsConstants;
