#pragma once

#include "engine/base/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace eng {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar instant in 100-ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian), with a
// kind that says whether it is UTC, local or unspecified. The zero value (MinValue) is how the
// game spells "never". Invalid input never throws: constructors log and give MinValue,
// arithmetic past the calendar's ends clamps to MinValue/MaxValue with a warning.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01 00:00:00

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] are clamped with a warning.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Out-of-range parts (month 13, 30 February, hour 24...) give MinValue with an error line.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Silent form of the constructors, for parsers and data checks.
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind, DateTime& out);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    static bool IsLeapYear(int year);
    // 0 (with an error line) for a month outside 1-12 or a year outside 1-9999.
    static int DaysInMonth(int year, int month);
    // Invariant-culture names: "Sunday"/"Sun", "January"/"Jan". Month outside 1-12 gives "".
    static std::string_view DayName(eng::DayOfWeek day, bool abbreviated);
    static std::string_view MonthName(int month, bool abbreviated);
    // The custom pattern behind a one-letter standard format ('d' -> "MM/dd/yyyy", 'r' -> RFC 1123,
    // 's' sortable, 'o' round trip...), or "" when the letter is not one.
    static std::string_view StandardPattern(char specifier);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    eng::DayOfWeek DayOfWeek() const;
    // 1-based.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    // Fractional amounts are rounded to the nearest tick.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    // The day is clamped to the target month's length (31 Jan + 1 month = 28/29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

    // Compares ticks only, ignoring the kind, as .NET does.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // Through the system time zone (TZ is honoured). Utc values are returned as they are by
    // ToUniversalTime, Local ones by ToLocalTime; Unspecified counts as local for the former and
    // as UTC for the latter, like .NET.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Seconds since 1970-01-01 UTC; the result is Utc. Out-of-range values clamp with a warning.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    // Local values are converted to UTC first; Unspecified ones are taken as UTC. Rounds down.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    // The real wall clock. Game code reads time through its injectable clock instead.
    static DateTime UtcNowFromSystem();
    static DateTime NowFromSystem();

    // Invariant "G" form: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Standard (d D f F g G M o r s t T u Y) or custom (yyyy MM dd HH mm ss fff tt ...) format, as
    // Format.h describes. A bad format yields the format text and one warning.
    std::string ToString(std::string_view format) const;
    // "Sat, 26 Dec 2026 10:42:38 GMT". Local values are converted to UTC first.
    std::string ToRfc1123() const;

    // Exact parse against a custom pattern (yyyy yy MM M dd d ddd dddd MMM MMMM HH H hh h mm m
    // ss s f... tt, quoted literals, \ escapes; other characters must match). Names match
    // case-insensitively, a given weekday must agree with the date, and the whole text must be
    // used. Parts the pattern lacks default to 0001-01-01 00:00:00. False (out untouched) on any
    // mismatch or out-of-range part; a malformed pattern also logs one warning.
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& out,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    // "ddd, dd MMM yyyy HH:mm:ss 'GMT'", surrounding whitespace allowed; the result is Utc.
    static bool TryParseRfc1123(std::string_view text, DateTime& out);

    // Offset of local time from UTC at this instant (a Utc value is converted first).
    TimeSpan LocalUtcOffset() const;

    friend std::ostream& operator<<(std::ostream& os, DateTime value);

private:
    static constexpr int64_t ClampTicks(int64_t ticks) { return ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks; }
    DateTime AddUnits(double value, int64_t ticksPerUnit) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace eng
