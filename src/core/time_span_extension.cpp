/*
 * Chooses the first unit to show, then Write joins the formatted units with colons. The values of
 * Unit index the numbers and TIME_FORMATS and complete the localization keys, so all of them must
 * keep the same order.
 */
#include "core/time_span_extension.h"

#include "base/format.h"
#include "base/text.h"
#include "client/data/localization/localize.h"

namespace QEL::Stavik::TimeSpanExtension {
namespace {

enum Unit { Days, Hours, Minutes, Seconds, UnitCount };

std::array<int, UnitCount> UnitsOf(base::TimeSpan span)
{
    return {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
}

std::string Write(base::TimeSpan span, int first, int count)
{
    const std::array units = UnitsOf(span);
    std::vector<std::string> parts;
    // For 1 day and 3 hours, starting at Days with a count of 2, this gives "01d:03h" with English
    // letters.
    for (int unit = first; unit < UnitCount && unit - first < count; ++unit) {
        const std::string suffix = Localize("ID_TIME_FORMAT_" + std::to_string(unit));
        parts.push_back(Format(TIME_FORMATS[unit], units[unit], suffix));
    }
    return base::Join(parts, ":");
}

}  // namespace

std::string GetFormattedTime(base::TimeSpan span, bool showDays)
{
    return Write(span, showDays || span.Days() > 0 ? Days : Hours, UnitCount);
}

std::string GetFormattedTime(base::TimeSpan span, int maxUnits)
{
    if (maxUnits <= 0)
        return GetFormattedTime(span, false);

    const std::array units = UnitsOf(span);
    int first = Days;
    // Stops at Seconds even when that is zero, so an empty span still shows one unit.
    while (first < Seconds && units[first] <= 0)
        ++first;
    return Write(span, first, maxUnits);
}

}  // namespace QEL::Stavik::TimeSpanExtension
