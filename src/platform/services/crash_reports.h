#pragma once

#include <string_view>

/// The service that collects the exceptions of players' devices.
namespace platform::CrashReports {

void RecordException(std::string_view message);

}  // namespace platform::CrashReports
