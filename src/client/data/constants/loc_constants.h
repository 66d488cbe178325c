/*
 * Names text ids so that screens can share them; these are ids to look up, not text to show.
 */
#pragma once

/// Text ids that several screens share.
namespace ConstantsManager::LocConstants {

inline constexpr auto BUTTON_BUY_MULTI_WITH_CURRENCY_ID = "ID_BUTTON_BUY_MULTI_WITH_CURRENCY";
inline constexpr auto BUTTON_BUY_MULTI_WITH_REAL_CURRENCY_ID = "ID_BUTTON_BUY_MULTI_WITH_REAL_CURRENCY";
inline constexpr auto BUTTON_BATTLE_AUTO_PLAY_ON = "ID_BUTTON_AUTO_PLAY_ON";
inline constexpr auto BUTTON_BATTLE_AUTO_PLAY_OFF = "ID_BUTTON_AUTO_PLAY_OFF";
inline constexpr auto BUTTON_BATTLE_FAST_FORWARD = "ID_BUTTON_FAST_FORWARD_RATE";
inline constexpr auto CALLOUT_BATTLE_YOUR_TURN = "ID_CALLOUT_YOUR_TURN";
inline constexpr auto CALLOUT_BATTLE_OPPONENTS_TURN = "ID_CALLOUT_OPPONENTS_TURN";
// Ends in an underscore because it is a prefix and no complete id: a suffix must be appended
// before the lookup.
inline constexpr auto CHARACTER_DESC_IN_DEPTH_PREFIX = "ID_CHARACTER_DESC_IN_DEPTH_";

}
