#include "platform/services/crash_reports.h"

#include "platform/services/stand_in.h"

namespace platform::CrashReports {

void RecordException(std::string_view message)
{
    StandIn::Record("CrashReports.RecordException", message);
}

void SetCustomKey(std::string_view key, std::string_view value)
{
    StandIn::Record("CrashReports.SetCustomKey", base::Json::Array({key, value}));
}

}  // namespace platform::CrashReports
