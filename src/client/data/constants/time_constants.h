/*
 * Whole seconds and days as compile-time ints, where 24 * 3600 = 86400.
 */
#pragma once

/// Lengths of time.
namespace ConstantsManager::TimeConstants {

inline constexpr int SECONDS_IN_DAY = 86400;
inline constexpr int SECONDS_IN_HOUR = 3600;
inline constexpr int DAYS_IN_WEEK = 7;

}
