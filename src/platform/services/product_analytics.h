#pragma once

#include "base/json.h"

/// The service that counts what players do.
namespace platform::ProductAnalytics {

/// The service's standard events.
inline constexpr std::string_view EventTutorialBegin = "tutorial_begin";
inline constexpr std::string_view EventTutorialComplete = "tutorial_complete";
inline constexpr std::string_view EventLevelUp = "level_up";
inline constexpr std::string_view EventJoinGroup = "join_group";

void SetUserId(std::string_view id);
void LogEvent(std::string_view name, const base::Json& parameters = {});

}  // namespace platform::ProductAnalytics
