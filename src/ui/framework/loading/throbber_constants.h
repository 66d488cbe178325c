#pragma once

/// The keys of `WindowsManager::ShowThrobber`.
namespace ThrobberConstants {

inline constexpr auto THROBBER_INPUT_BLOCKER_KEY = "input_block";
inline constexpr auto DEFAULT_THROBBER_KEY = "default_throbber";
inline constexpr auto BATTLE_THROBBER_KEY = "battle_throbber";
inline constexpr auto SERVER_THROBBER_KEY = "server_throbber";
inline constexpr auto TUTORIAL_THROBBER_KEY = "tutorial_throbber";
inline constexpr auto HEARTBEAT_THROBBER_KEY = "heartbeat_throbber";
inline constexpr auto INVISIBLE_THROBBER_KEY = "invisible_throbber";
inline constexpr auto PVP_WAITING_THROBBER_KEY = "pvp_waiting_throbber";
inline constexpr auto PVP_RECONNECT_THROBBER_KEY = "pvp_reconnect_throbber";
inline constexpr auto PVP_OPP_LEFT_THROBBER_KEY = "pvp_opp_left_throbber";
inline constexpr auto PVP_OPP_ENTERED_THROBBER_KEY = "pvp_opp_entered_throbber";
/// The game's own line is fine, and it waits for the opponent's move.
inline constexpr auto PVP_OPPONENT_SLOW_THROBBER_KEY = "pvp_opponent_slow_throbber";

}  // namespace ThrobberConstants
