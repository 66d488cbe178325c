#pragma once

#include "base/json.h"

namespace platform::ProductAnalytics {

void SetUserId(std::string_view id);
void LogEvent(std::string_view name, const base::Json& parameters);

}  // namespace platform::ProductAnalytics
