/*
 * Counts deeds in three records per player, one for each period, and replaces a record on first
 * use after its period has ended.
 */
#include "sandbox/deeds.h"

#include "base/date_time.h"
#include "sandbox/json_tools.h"

namespace sandbox {

namespace {

/// Days end at midnight UTC, and weeks as Sunday begins.
int64_t EndOf(std::string_view period, int64_t now)
{
    if (period == Period::Ever)
        return 0;
    const base::DateTime today = base::DateTime::FromUnixSeconds(now).Date();
    // On Sunday, day 0, 7 days are left; on Saturday, day 6, only 1.
    const int daysLeft = period == Period::Weekly ? 7 - today.DayOfWeek() : 1;
    return (today + base::TimeSpan::FromDays(daysLeft)).UnixSeconds();
}

}  // namespace

void CountDeed(Call& call, std::string_view deed, int times)
{
    for (const std::string_view period : {Period::Ever, Period::Daily, Period::Weekly})
        Increase(DeedsOf(call, period).Edit("deeds"), deed, times);
}

Json& DeedsOf(Call& call, std::string_view period)
{
    Json& record = call.Me().Section("achievements").Edit(period);
    const int64_t end = EndOf(period, call.Now());
    // The end computed for now passes the stored one only when that period is over. For Ever both
    // are 0, so that record is never replaced.
    if (record.IsNull() || record["ends_at"].AsInt64() < end) {
        record = Json::Object(
            {{"ends_at", end}, {"deeds", Json::Object()}, {"announced", Json::Array()}, {"claimed", Json::Array()}});
    }
    return record;
}

}  // namespace sandbox
