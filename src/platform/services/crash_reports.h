#pragma once

#include <string_view>

/// The service that collects the exceptions of players' devices.
namespace platform::CrashReports {

void RecordException(std::string_view message);
/// Goes with every later report.
void SetCustomKey(std::string_view key, std::string_view value);

}  // namespace platform::CrashReports
