#pragma once

#include "base/date_time.h"

#include <array>

/// Countdown texts such as "01d:03h", with the units' letters in the player's language.
namespace QEL::Stavik::TimeSpanExtension {

/// For days, hours, minutes and seconds: the number, then the unit's letter.
inline constexpr std::array<std::string_view, 4> TIME_FORMATS{"{0:00}{1}", "{0:00}{1}", "{0:00}{1}", "{0:00}{1}"};

/// Hours, minutes and seconds, led by the days when there are any or `showDays` is set.
std::string GetFormattedTime(base::TimeSpan span, bool showDays = false);
/// At most `maxUnits` units, from the largest that is not zero. Without a positive limit, the form above.
std::string GetFormattedTime(base::TimeSpan span, int maxUnits);

}  // namespace QEL::Stavik::TimeSpanExtension

using QEL::Stavik::TimeSpanExtension::GetFormattedTime;
