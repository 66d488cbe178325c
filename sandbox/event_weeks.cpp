/*
 * Cuts time into numbered weeks and describes the current one and the next.
 */
#include "sandbox/event_weeks.h"

#include <fmt/core.h>

namespace sandbox {
namespace {

constexpr int64_t Day = 24 * 60 * 60;
constexpr int64_t Week = 7 * Day;
// Unix time began on a Thursday, so the first Monday came four days in.
constexpr int64_t FirstMonday = 4 * Day;

Json EventOfWeek(int64_t week)
{
    const int64_t start = FirstMonday + week * Week;
    return Json::Object({{"_id", fmt::format("week_{}", week)}, {"start", start}, {"end", start + Week}});
}

}  // namespace

Json EventWeeks(const Call& call)
{
    const int64_t week = (call.Now() - FirstMonday) / Week;
    return Json::Array({EventOfWeek(week), EventOfWeek(week + 1)});
}

}  // namespace sandbox
