#include "platform/services/crash_reports.h"

#include "platform/services/stand_in.h"

namespace platform::CrashReports {

void RecordException(std::string_view message)
{
    StandIn::Record("CrashReports.RecordException", message);
}

}  // namespace platform::CrashReports
