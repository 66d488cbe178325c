/*
 * Converts between a millisecond count since 1970 and calendar fields, ISO 8601 text and patterned
 * text. Parsing runs a FieldReader over the text from left to right; it remembers any failure, so
 * validity is checked once at the end. Formatting splits a pattern into runs of equal letters and
 * turns each into a field. Calendar fields are worked out from the count on each call, never
 * stored.
 */
#include "base/date_time.h"

#include "base/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace base {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> MonthNames = {"January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> DayNames
    = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Rounds down, not towards zero, so one millisecond before 1970 belongs to 31 December 1969.
sys_days DayOf(DateTime moment)
{
    return floor<days>(sys_time<milliseconds>(milliseconds(moment.UnixMilliseconds())));
}

// Does not check the date; a caller with untrusted numbers must ask ok().
year_month_day CivilDate(int y, int m, int d)
{
    return year(y) / m / d;
}

/// Takes the fields of an ISO 8601 text from its front.
class FieldReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit FieldReader(std::string_view text)
        : _rest(text)
    {
    }

    bool Skip(std::string_view anyOf)
    {
        const bool found = !_rest.empty() && anyOf.find(_rest[0]) != anyOf.npos;
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Expect(std::string_view anyOf) { _failed |= !Skip(anyOf); }

    // Needs exactly `size` digits and a value up to `highest`. A failure is only recorded: for
    // "13" with a highest of 12 it still returns 13, so results count only once ReadAll is true.
    int Number(size_t size, int highest)
    {
        const std::string_view digits = Digits(size);
        const int value = ParseInt(digits).value_or(0);
        _failed |= digits.size() != size || value > highest;
        return value;
    }

    TimeSpan Time()
    {
        const int hour = Number(2, 23);
        Expect(":");
        const int minute = Number(2, 59);
        // Seconds are optional, and 60 is let through for a leap second; it carries into the next
        // minute.
        const int second = Skip(":") ? Number(2, 60) : 0;
        std::string fraction(Skip(".") ? Digits(_rest.size()) : "");
        // Pads or cuts to milliseconds: "5" becomes 500, "123987" becomes 123, and no fraction
        // becomes 0.
        fraction.resize(3, '0');
        return TimeSpan(0, hour, minute, second) + TimeSpan::FromMilliseconds(ParseInt(fraction).value_or(0));
    }

    TimeSpan ZoneOffset()
    {
        // Read before Skip below consumes the sign.
        const int sign = _rest.starts_with('-') ? -1 : 1;
        if (Skip("Zz") || !Skip("+-"))
            return {};
        const int hour = Number(2, 23);
        Skip(":");
        // The sign applies to both parts: "-03:30" is minus 3 hours and minus 30 minutes. The
        // minutes may be left out, as in "+09".
        return TimeSpan(0, sign * hour, _rest.empty() ? 0 : sign * Number(2, 59), 0);
    }

    bool ReadAll() const { return !_failed && _rest.empty(); }

private:
    std::string_view Digits(size_t most)
    {
        // If only digits remain, the search gives npos and `most` sets the length; substr then
        // stops at the end of the text.
        const std::string_view digits = _rest.substr(0, std::min(_rest.find_first_not_of("0123456789"), most));
        _rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view _rest;
    bool _failed = false;
};

/// The text for a run of `count` equal pattern letters.
std::string FieldText(DateTime moment, char letter, size_t count)
{
    // Pads with zeros to the run's length: 5 gives "5" for one letter and "05" for two.
    const auto number = [count](int value) { return fmt::format("{:0{}}", value, count); };
    const auto name = [count](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    switch (letter) {
    case 'y':
        return number(count <= 2 ? moment.Year() % 100 : moment.Year());
    case 'M':
        return count <= 2 ? number(moment.Month()) : name(MonthNames.at(moment.Month() - 1));
    case 'd':
        return count <= 2 ? number(moment.Day()) : name(DayNames.at(moment.DayOfWeek()));
    case 'H':
        return number(moment.Hour());
    case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        return number((moment.Hour() + 11) % 12 + 1);
    case 'm':
        return number(moment.Minute());
    case 's':
        return number(moment.Second());
    case 'f':
        return number(static_cast<int>(moment.TimeOfDay().TotalMilliseconds() % 1000));
    case 't':
        return moment.Hour() < 12 ? "AM" : "PM";
    default:
        // Anything else is copied as it stands, which is how separators and the T and Z of ToIso
        // get through.
        return std::string(count, letter);
    }
}

}  // namespace

// Widened to 64 bits before multiplying, since 30 days are already 2,592,000,000 milliseconds, too
// many for an int.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : _milliseconds((((int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000)
{
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return TimeSpan(ToInt64(RoundHalfEven(milliseconds)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : _sinceEpoch(
          static_cast<int>(sys_days(CivilDate(year, month, day)).time_since_epoch().count()), hour, minute, second)
{
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    FieldReader reader(text);
    const int year = reader.Number(4, 9999);
    reader.Expect("-");
    const int month = reader.Number(2, 12);
    reader.Expect("-");
    const int day = reader.Number(2, 31);
    const TimeSpan time = reader.Skip("T ") ? reader.Time() : TimeSpan();
    const TimeSpan offset = reader.ZoneOffset();
    // ok() rejects what the single ranges let through, such as 30 February or month 0.
    if (!reader.ReadAll() || !CivilDate(year, month, day).ok())
        return std::nullopt;
    // Local time minus its offset is UTC: 12:00+09:00 becomes 03:00.
    return DateTime(year, month, day) + time - offset;
}

int64_t DateTime::UnixSeconds() const
{
    return floor<seconds>(milliseconds(UnixMilliseconds())).count();
}
int DateTime::Year() const
{
    return static_cast<int>(year_month_day(DayOf(*this)).year());
}
int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(*this)).month()));
}
int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(*this)).day()));
}
int DateTime::DayOfYear() const
{
    // Days() drops the time of day, so any moment on 1 January gives 0, plus 1.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}
int DateTime::DayOfWeek() const
{
    return static_cast<int>(weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::Date() const
{
    return FromUnixMilliseconds(milliseconds(DayOf(*this).time_since_epoch()).count());
}

DateTime DateTime::ToLocalTime() const
{
    const std::time_t time = UnixSeconds();
    std::tm local{};
    // Adds the zone's offset at that very moment, daylight saving included. The result no longer
    // holds the true UTC moment, and if the lookup fails the time stays unshifted.
    return localtime_r(&time, &local) ? *this + TimeSpan(0, 0, 0, static_cast<int>(local.tm_gmtoff)) : *this;
}

std::string DateTime::ToIso() const
{
    return ToText("yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::string DateTime::ToText(std::string_view pattern) const
{
    if (pattern == "F")
        pattern = "dddd, MMMM d, yyyy h:mm:ss tt";
    std::string text;
    while (!pattern.empty()) {
        const bool quoted = pattern[0] == '\'';
        // The end of this run, or the closing quote. The search gives npos at the end of the
        // pattern or for an unclosed quote, hence the limit.
        const size_t end
            = std::min(quoted ? pattern.find('\'', 1) : pattern.find_first_not_of(pattern[0]), pattern.size());
        text += quoted ? std::string(pattern.substr(1, end - 1)) : FieldText(*this, pattern[0], end);
        // Also steps over the closing quote; an unclosed one has none, so the step is limited to
        // what is left.
        pattern.remove_prefix(std::min(quoted ? end + 1 : end, pattern.size()));
    }
    return text;
}

}  // namespace base
