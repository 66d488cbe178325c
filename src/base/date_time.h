#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A length of time, to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    TimeSpan(int days, int hours, int minutes, int seconds);

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The whole-unit components, all negative for a negative span.
    int Days() const { return static_cast<int>(_milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(_milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(_milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(_milliseconds / 1000 % 60); }

    int64_t TotalMilliseconds() const { return _milliseconds; }
    double TotalSeconds() const { return static_cast<double>(_milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(_milliseconds + other._milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(_milliseconds - other._milliseconds); }
    TimeSpan operator-() const { return TimeSpan(-_milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    friend class DateTime;

    explicit constexpr TimeSpan(int64_t milliseconds)
        : _milliseconds(milliseconds)
    {
    }

    int64_t _milliseconds = 0;
};

/// A moment in UTC, to the millisecond. The default is the start of 1970.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixSeconds(double seconds) { return DateTime() + TimeSpan::FromSeconds(seconds); }
    static DateTime FromUnixMilliseconds(int64_t milliseconds) { return DateTime() + TimeSpan(milliseconds); }
    /// ISO 8601: a date, then optionally "T" or a space and a time, a fraction, and "Z" or an offset.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Rounded down.
    int64_t UnixSeconds() const;
    int64_t UnixMilliseconds() const { return _sinceEpoch.TotalMilliseconds(); }

    int Year() const;
    /// From 1.
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    /// Shifted so that its fields read as the device's own clock would, for display.
    DateTime ToLocalTime() const;

    /// "2024-03-09T17:05:00.000Z".
    std::string ToIso() const;
    /// Replaces yyyy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, ss, fff and tt; text in single quotes
    /// stays. Names are English. "F" alone is the full date and time.
    std::string ToText(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return DateTime(_sinceEpoch + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(_sinceEpoch - span); }
    TimeSpan operator-(DateTime other) const { return _sinceEpoch - other._sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(TimeSpan sinceEpoch)
        : _sinceEpoch(sinceEpoch)
    {
    }

    TimeSpan _sinceEpoch;
};

}  // namespace base
