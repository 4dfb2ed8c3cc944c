/*
 * Exercises calendar dates and time spans, both counted in ticks: construction, parsing, printing,
 * arithmetic and conversion between UTC and local time. Local conversion depends on the
 * process-wide TZ variable, so tests that need a certain zone install it through a scoped guard
 * that restores the old one. Log captures check the other half of the contract: invalid
 * construction and overflow are reported and yield a fallback or limit value, whereas the Try
 * calls stay silent about bad input.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

namespace eng {
namespace {

// Switches the process time zone for one test and puts the previous one back.
class ScopedTimeZone {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive a change to the environment. tzset then makes the C library reread TZ. The
    // environment belongs to the whole process, so no other thread may use it or convert local
    // times meanwhile.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        setenv("TZ", tz, 1);
        tzset();
    }
    // A variable that was unset must be removed again, since an empty TZ is not the same as none.
    // The second tzset is needed so that the C library does not keep using the test's zone.
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the zone twice, the second time possibly over a newer setting.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty when TZ was not set at all, which keeps that case apart from TZ set to an empty
    // string.
    std::optional<std::string> previous_;
};

// Shows neither the kind nor fractions of a second, so tests that care about those check them
// separately or use a longer pattern.
constexpr std::string_view kStamp = "yyyy-MM-dd HH:mm:ss";

TEST(DateTimeTest, Rfc1123IsUtcAndShowsInTheLocalZone) {
    DateTime utc;
    ASSERT_TRUE(DateTime::TryParseRfc1123("Sat, 26 Dec 2026 10:42:38 GMT", utc));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToString(kStamp), "2026-12-26 10:42:38");
    EXPECT_EQ(utc.ToRfc1123(), "Sat, 26 Dec 2026 10:42:38 GMT");

    struct Zone {
        const char* tz;
        std::string_view local;
        int offsetHours;
    };
    // POSIX zone strings need no zone database: "UTC-9" is nine hours east of Greenwich.
    const Zone zones[] = {
        {"UTC-9", "2026-12-26 19:42:38", 9},
        {"EST5", "2026-12-26 05:42:38", -5},
        {"UTC0", "2026-12-26 10:42:38", 0},
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", "2026-12-26 23:42:38", 13}, // southern summer time
    };
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone.tz);
        // Lives for one pass of the loop, so the previous zone is back before the next entry
        // installs its own.
        ScopedTimeZone scoped(zone.tz);
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToString(kStamp), zone.local);
        EXPECT_EQ(local.LocalUtcOffset(), TimeSpan(zone.offsetHours, 0, 0));
        EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
        // Printing as RFC 1123 converts a local value to UTC first, so the text is the same in
        // every zone of the table, and so are the Unix seconds.
        EXPECT_EQ(local.ToRfc1123(), "Sat, 26 Dec 2026 10:42:38 GMT");
        EXPECT_EQ(local.ToUnixSeconds(), utc.ToUnixSeconds());
    }
}

TEST(DateTimeTest, LocalConversionFollowsDaylightSavingRules) {
    // One hour east of Greenwich in winter and two in summer. Summer time runs from the last
    // Sunday in March to the last Sunday in October, so noon on 1 July is 10:00 UTC and noon on 15
    // January is 11:00 UTC.
    ScopedTimeZone scoped("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime summer(2026, 7, 1, 12, 0, 0, DateTimeKind::Local);
    const DateTime winter(2026, 1, 15, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summer.ToUniversalTime().ToString(kStamp), "2026-07-01 10:00:00");
    EXPECT_EQ(winter.ToUniversalTime().ToString(kStamp), "2026-01-15 11:00:00");
    EXPECT_EQ(summer.ToUniversalTime().ToLocalTime(), summer);
    // Unspecified counts as local going to UTC and as UTC going to local, as in .NET.
    const DateTime unspecified(2026, 7, 1, 12, 0, 0);
    // With the summer offset of two hours, the same noon becomes 10 when taken as local and 14
    // when taken as UTC.
    EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(unspecified.ToLocalTime().Hour(), 14);
    // Utc and Local values come back unchanged from the conversion to their own kind.
    EXPECT_EQ(summer.ToLocalTime().Ticks(), summer.Ticks());
    const DateTime utc = summer.ToUniversalTime();
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
}

TEST(DateTimeTest, SortableStampRoundTrips) {
    // Both ends of the calendar, a leap day and the Unix epoch. All are whole seconds, so the
    // stamp loses nothing and the ticks can be compared exactly.
    const DateTime cases[] = {
        DateTime(1, 1, 1),    DateTime(9999, 12, 31, 23, 59, 59), DateTime(2024, 2, 29, 12, 34, 56),
        DateTime(1970, 1, 1), DateTime(2026, 12, 26, 10, 42, 38),
    };
    for (const auto& value : cases) {
        const std::string text = value.ToString(kStamp);
        SCOPED_TRACE(text);
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseExact(text, kStamp, parsed));
        EXPECT_EQ(parsed.Ticks(), value.Ticks());
        EXPECT_EQ(parsed.ToString(kStamp), text);

        DateTime date;
        ASSERT_TRUE(DateTime::TryParseExact(value.ToString("yyyy-MM-dd"), "yyyy-MM-dd", date));
        EXPECT_EQ(date, value.Date());
    }
}

TEST(DateTimeTest, ParsesOtherPatternsExactly) {
    struct Case {
        std::string_view text;
        std::string_view pattern;
        std::string_view expected;
    };
    // On the 12-hour clock 12 AM is hour 0, so 12:05 AM becomes 00:05, while 10:42 PM adds twelve
    // and becomes 22:42. A two-digit year 26 is read as 2026, and parts the pattern leaves out,
    // such as the time, become zero.
    const Case cases[] = {
        {"  sat, 26 DEC 2026 10:42:38 GMT\r\n", "", "2026-12-26 10:42:38.000"}, // RFC 1123, lenient case
        {"12/26/2026 10:42 PM", "MM/dd/yyyy hh:mm tt", "2026-12-26 22:42:00.000"},
        {"12/26/2026 12:05 AM", "MM/dd/yyyy hh:mm tt", "2026-12-26 00:05:00.000"},
        {"5 January 26", "d MMMM yy", "2026-01-05 00:00:00.000"},
        {"2026-12-26T10:42:38.123", "yyyy-MM-dd'T'HH:mm:ss.fff", "2026-12-26 10:42:38.123"},
        {"2026-12-26T10:42:38", "s", "2026-12-26 10:42:38.000"},
        {"Day 7 of 1999", "'Day' d 'of' yyyy", "1999-01-07 00:00:00.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime out;
        const bool ok = c.pattern.empty() ? DateTime::TryParseRfc1123(c.text, out)
                                          : DateTime::TryParseExact(c.text, c.pattern, out);
        ASSERT_TRUE(ok);
        EXPECT_EQ(out.ToString("yyyy-MM-dd HH:mm:ss.fff"), c.expected);
    }
}

TEST(DateTimeTest, UnparsableTextsFailCleanly) {
    struct Case {
        std::string_view text;
        std::string_view pattern; // empty: RFC 1123
    };
    // A pattern must match the whole text with the exact digit counts, so a trailing blank or a
    // one-digit month is enough to fail. Fields must also agree with each other: hour 13
    // contradicts AM, and a weekday name must fit its date.
    const Case cases[] = {
        {"2026-13-01 00:00:00", kStamp},
        {"2026-00-10 00:00:00", kStamp},
        {"2026-02-30 00:00:00", kStamp},
        {"2023-02-29 00:00:00", kStamp}, // not a leap year
        {"2026-12-26 24:00:00", kStamp},
        {"2026-12-26 10:60:00", kStamp},
        {"2026-12-26 10:42:60", kStamp},
        {"2026-12-26", kStamp},
        {"2026-12-26 10:42:38 ", kStamp},
        {"2026-1-01 00:00:00", kStamp},
        {"26-12-2026 10:42:38", kStamp},
        {"abcd-ef-gh 10:42:38", kStamp},
        {"", kStamp},
        {"2026/12/26", "yyyy-MM-dd"},
        {"2026-12-2", "yyyy-MM-dd"},
        {"0000-01-01", "yyyy-MM-dd"},
        {"13:00 AM", "HH:mm tt"},
        {"13:00 PM", "hh:mm tt"},
        {"Fri, 26 Dec 2026 10:42:38 GMT", ""}, // 26 Dec 2026 is a Saturday
        {"Sat, 26 Dez 2026 10:42:38 GMT", ""},
        {"Sat, 26 Dec 2026 10:42:38 UTC", ""},
        {"Sat, 26 Dec 2026 10:42 GMT", ""},
        {"Sat 26 Dec 2026 10:42:38 GMT", ""},
        {"Sat, 6 Dec 2026 10:42:38 GMT", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.pattern));
        ScopedLogCapture log;
        // A recognisable start value shows that a failed parse leaves the output untouched instead
        // of resetting it.
        const DateTime sentinel(2000, 1, 1);
        DateTime out = sentinel;
        const bool ok = c.pattern.empty() ? DateTime::TryParseRfc1123(c.text, out)
                                          : DateTime::TryParseExact(c.text, c.pattern, out);
        EXPECT_FALSE(ok);
        EXPECT_EQ(out.Ticks(), sentinel.Ticks());
        EXPECT_EQ(log.Entries().size(), 0u); // bad text is the caller's business, not a warning
    }

    // A broken pattern is a programming error, worth one warning.
    ScopedLogCapture log;
    DateTime out;
    // The quote is opened and never closed, so the pattern itself is at fault whatever the text
    // holds.
    EXPECT_FALSE(DateTime::TryParseExact("2026", "yyyy'", out));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(DateTimeTest, CalendarFacts) {
    struct Day {
        int y, m, d;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // Day numbers count from 1: 29 February 2000 is 31 + 29 = 60, and 26 December 2026 is 365 - 5
    // = 360.
    const Day days[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},          {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 2, 29, DayOfWeek::Tuesday, 60},    {2000, 12, 31, DayOfWeek::Sunday, 366},
        {2026, 12, 26, DayOfWeek::Saturday, 360}, {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const auto& d : days) {
        const DateTime value(d.y, d.m, d.d);
        EXPECT_EQ(value.DayOfWeek(), d.weekday) << d.y << "-" << d.m << "-" << d.d;
        EXPECT_EQ(value.DayOfYear(), d.dayOfYear) << d.y << "-" << d.m << "-" << d.d;
    }

    struct Year {
        int year;
        bool leap;
    };
    // Century years are leap years only when divisible by 400, hence 2000 and 2400 but not 1900 or
    // 2100.
    for (const auto& y : {Year{1900, false}, Year{2000, true}, Year{2023, false}, Year{2024, true}, Year{2100, false},
                          Year{2400, true}}) {
        EXPECT_EQ(DateTime::IsLeapYear(y.year), y.leap) << y.year;
        EXPECT_EQ(DateTime::DaysInMonth(y.year, 2), y.leap ? 29 : 28) << y.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
    ScopedLogCapture log;
    // A month that does not exist gives 0 days and one error, so a caller must not use the result
    // as a divisor or a range limit unchecked.
    EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(DateTimeTest, CalendarFieldsRoundTripAcrossTheWholeRange) {
    // Every 97th day from 0001-01-01 to 9999-12-31: fields rebuild the same instant and the
    // weekday advances by one per day.
    const int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
    // The step is clamped so that the final day is tested even when 97 does not divide the range.
    // Once clamped, the index stays at the last day, which is why the loop ends by the break
    // inside and has no condition of its own.
    for (int64_t day = 0;; day = std::min(day + 97, lastDay)) {
        // Five hours past midnight, so that the hour has to survive the rebuild as well as the
        // date.
        const DateTime value(day * TimeSpan::TicksPerDay + 5 * TimeSpan::TicksPerHour);
        const DateTime rebuilt(value.Year(), value.Month(), value.Day(), value.Hour(), 0, 0);
        ASSERT_EQ(rebuilt.Ticks(), value.Ticks()) << value.ToString(kStamp);
        // Sunday is 0. Day 0 was a Monday, so (0 + 1) % 7 = 1, and day 6 gives 0.
        ASSERT_EQ(static_cast<int>(value.DayOfWeek()), static_cast<int>((day + 1) % 7));
        if (day == lastDay) {
            break;
        }
    }
}

TEST(DateTimeTest, ConstructionRejectsInvalidParts) {
    ScopedLogCapture log;
    // A constructor has no way to return failure, so bad parts give the minimum date and one error
    // each.
    EXPECT_EQ(DateTime(2026, 13, 1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 2, 30), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 1, 1, 24, 0, 0), DateTime::MinValue());
    EXPECT_EQ(DateTime(10000, 1, 1), DateTime::MinValue());
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    DateTime out;
    EXPECT_FALSE(DateTime::TryCreate(2026, 4, 31, 0, 0, 0, 0, DateTimeKind::Utc, out));
    EXPECT_EQ(log.Count(LogLevel::Error), 4); // the Try form is silent
}

TEST(DateTimeTest, ArithmeticAndComparison) {
    const DateTime start(2026, 1, 31, 12, 0, 0, DateTimeKind::Utc);
    // A day and a half is 36 hours: noon on 31 January plus 36 hours is midnight at the start of 2
    // February.
    EXPECT_EQ(start.AddDays(1.5).ToString(kStamp), "2026-02-02 00:00:00");
    EXPECT_EQ(start.AddHours(-12).ToString(kStamp), "2026-01-31 00:00:00");
    EXPECT_EQ(start.AddMinutes(90).AddSeconds(30).AddMilliseconds(250).ToString("HH:mm:ss.fff"), "13:30:30.250");
    EXPECT_EQ(start.AddTicks(1).Ticks(), start.Ticks() + 1);
    // Adding months keeps the day of the month where it can and otherwise takes the last day of
    // the target month. 31 January becomes 28 February, and eleven months back lands on 28
    // February 2025. Years follow the same rule for 29 February.
    EXPECT_EQ(start.AddMonths(1).ToString(kStamp), "2026-02-28 12:00:00");
    EXPECT_EQ(start.AddMonths(-11).ToString(kStamp), "2025-02-28 12:00:00");
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Utc);

    // Four arguments are days, hours, minutes and seconds. Noon on 31 January plus 2 days and
    // 3:04:05 is 15:04:05 on 2 February.
    const DateTime end = start + TimeSpan(2, 3, 4, 5);
    EXPECT_EQ(end - start, TimeSpan(2, 3, 4, 5));
    EXPECT_EQ(end - TimeSpan(2, 3, 4, 5), start);
    EXPECT_EQ(end.Date(), DateTime(2026, 2, 2));
    EXPECT_EQ(end.TimeOfDay(), TimeSpan(15, 4, 5));
    EXPECT_EQ(end.Millisecond(), 0);
    EXPECT_LT(start, end);
    // Kinds do not take part in comparisons.
    EXPECT_EQ(DateTime::SpecifyKind(start, DateTimeKind::Local), start);

    ScopedLogCapture log;
    // Arithmetic past either end stops at that end and warns once, instead of wrapping round.
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddMonths(1), DateTime::MaxValue());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    // A tick is 100 nanoseconds, so seven fraction digits show the last tick before the year
    // 10000.
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
}

TEST(DateTimeTest, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToString(kStamp), "1970-01-01 00:00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(1'000'000'000).ToString(kStamp), "2001-09-09 01:46:40");
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString(kStamp), "1969-12-31 23:59:59");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'500).ToUnixMilliseconds(), 1'500);
    // Rounds down, also before 1970.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-500).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'999).ToUnixSeconds(), 1);
    DateTime utc;
    ASSERT_TRUE(DateTime::TryParseRfc1123("Sat, 26 Dec 2026 10:42:38 GMT", utc));
    EXPECT_EQ(DateTime::FromUnixSeconds(utc.ToUnixSeconds()), utc);

    ScopedLogCapture log;
    // These seconds do not fit into 64 bits once turned into ticks, so the range has to be checked
    // before the multiplication.
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    // The real clock is at least sane: after this code was written, before the calendar ends.
    EXPECT_GT(DateTime::UtcNowFromSystem(), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime::UtcNowFromSystem().Kind(), DateTimeKind::Utc);
}

TEST(TimeSpanTest, UnitsAndComponents) {
    // Five arguments are days, hours, minutes, seconds and milliseconds. The component getters
    // return one field each, while the Total getters express the whole span in one unit, so one
    // day and two hours count as 26 hours.
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.0 / 3600 + 0.005 / 3600);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(2.5).TotalSeconds(), 150.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(1.25).TotalMilliseconds(), 1250.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(36e5).TotalDays(), 1.0 / 24);
    // 0.043 * 10^7 is 429999.99999999994 in doubles: rounding keeps the last tick.
    EXPECT_EQ(TimeSpan::FromSeconds(0.043).Ticks(), 430000);

    // Components of a negative span carry its sign.
    const TimeSpan back = -TimeSpan::FromSeconds(90);
    // Minus 90 seconds splits into -1 minute and -30 seconds, so the parts still add up to the
    // span.
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_EQ(back.Seconds(), -30);
    EXPECT_EQ(back.Duration(), TimeSpan::FromSeconds(90));
    EXPECT_LT(back, TimeSpan::Zero());
    // Parts may exceed their usual range and carry over: 90 minutes become 1 hour 30.
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(10) * 1.5, TimeSpan::FromMinutes(15));
    EXPECT_EQ(TimeSpan::FromMinutes(10) / 4.0, TimeSpan::FromSeconds(150));
    // Dividing by a number gives a span, dividing by a span gives a plain ratio: 10 / 4 = 2.5.
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(10) / TimeSpan::FromMinutes(4), 2.5);
}

TEST(TimeSpanTest, BadValuesSaturateOrZeroWithAWarning) {
    ScopedLogCapture log;
    EXPECT_EQ(TimeSpan::FromDays(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300), TimeSpan::MinValue());
    // A single integer argument is a count of ticks, so this goes one tick past the limit.
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The smallest 64-bit value has no positive counterpart, so negating it saturates and brings
    // the total to six warnings.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
    // Division by a zero number is logged as an error and gives a zero span, but a ratio with a
    // zero span gives NaN, which the caller has to test for.
    EXPECT_EQ(TimeSpan::FromMinutes(1) / 0.0, TimeSpan::Zero());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(std::isnan(TimeSpan(5) / TimeSpan::Zero()));
}

} // namespace
} // namespace eng
