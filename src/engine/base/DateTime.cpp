/*
 * Implements calendar dates as a count of 100-nanosecond ticks since 0001-01-01 plus a kind tag,
 * with year, month and day worked out from the ticks on request. Two helpers convert between
 * calendar dates and whole day numbers, and construction, date fields and month arithmetic rest on
 * them. Adding ticks or months past the calendar's ends clamps with a warning. Local time
 * conversions use the C library's zone rules, so their results depend on the machine's zone. Exact
 * parsing walks text and pattern together into loose parts, then builds the value through the same
 * range check as the constructors, while formatting is handed to FormatValue.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <ostream>

namespace eng {
namespace {

// Entry month - 1 is the number of days before that month in a common year. The thirteenth entry
// lets MonthLength subtract neighbours for December too. The leap day is not included, so code
// that reads the table adds it.
constexpr int kCumulativeDays[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// Block lengths include their leap days: 400 years hold 97 of them, so 400 * 365 + 97 = 146097. A
// century holds 24 unless it ends in a year divisible by 400, which CivilFromDays has to allow
// for.
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;

// Sunday is index 0, matching the numbers of DayOfWeek. The parser compares an index from these
// tables directly with that value.
constexpr std::string_view kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
constexpr std::string_view kDayAbbr[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kMonthAbbr[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// GMT is literal text and converts nothing, so ToRfc1123 shifts local values first and
// TryParseRfc1123 tags its result as Utc. Without the quotes, the M would be read as a month.
constexpr std::string_view kRfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

bool IsLeap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be 1 to 12, as it indexes the table unchecked. February 2024 gives 59 - 31 + 1 =
// 29.
int MonthLength(int year, int month) {
    return kCumulativeDays[month] - kCumulativeDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
}

// Days since 0001-01-01 for a valid date.
int64_t DaysFromCivil(int year, int month, int day) {
    // Counts the full years before this one, whose leap days are y / 4 - y / 100 + y / 400. For
    // 2000-03-01, y is 1999: 729635 + 499 - 19 + 4, then 59 days before March and 1 leap day, give
    // 730179.
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + kCumulativeDays[month - 1] + (month > 2 && IsLeap(year) ? 1 : 0) +
           day - 1;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear; // 1-based
};

// Inverse of DaysFromCivil: peels off whole 400, 100, 4 and 1 year blocks, then looks for the
// month in what is left. The day number must not be negative, because these divisions round toward
// zero.
Civil CivilFromDays(int64_t days) {
    int64_t n = days;
    const int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    // Day 146096 is 0400-12-31, and dividing by 36524 gives 4 because the last century is one day
    // longer. Uncapped, it would be taken for a day in year 401.
    if (y100 == 4) {
        y100 = 3; // the last day of a 400-year cycle
    }
    n -= y100 * kDaysPer100Years;
    const int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / 365;
    // Likewise, day 1460 is 0004-12-31, and 1460 / 365 gives 4. With the cap, n stays 365, the
    // 366th day of year 4.
    if (y1 == 4) {
        y1 = 3; // the last day of a leap cycle
    }
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    const int leapExtra = IsLeap(c.year) ? 1 : 0;
    int month = 1;
    while (month < 12) {
        // This is where the following month starts, so the leap day counts from month 2 on. In a
        // leap year n = 59 is below 59 + 1 and stays in February, as the 29th.
        const int nextStart = kCumulativeDays[month] + (month >= 2 ? leapExtra : 0);
        if (n < nextStart) {
            break;
        }
        ++month;
    }
    c.month = month;
    // The start of the found month itself, so the leap day counts only after February, one month
    // later than in the loop's test.
    const int monthStart = kCumulativeDays[month - 1] + (month > 2 ? leapExtra : 0);
    c.day = static_cast<int>(n) - monthStart + 1;
    return c;
}

// Rounds toward negative infinity where plain division rounds toward zero: -1 over 10 gives -1,
// not 0. Times before 1970 need this. The divisor must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// Local offset from UTC, in seconds, at a UTC tick count.
long OffsetSecondsAtUtc(int64_t utcTicks) {
    // Floored, so an instant half a second before 1970 belongs to second -1 instead of second 0.
    const time_t t = static_cast<time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    struct tm tm {};
    tzset(); // localtime_r need not reread TZ by itself
    if (localtime_r(&t, &tm) == nullptr) {
        Log::Warning("DateTime: the system could not convert a time to local time; assuming UTC");
        return 0;
    }
    // Positive east of UTC, with daylight saving included for that instant.
    return tm.tm_gmtoff;
}

// Handles ASCII only, so matching does not change with the process locale.
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// pos must not exceed text.size(), or the unsigned subtraction would wrap to a huge length. The
// parser keeps to this by advancing only over characters it has matched.
bool StartsWithNoCase(std::string_view text, size_t pos, std::string_view word) {
    if (text.size() - pos < word.size()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if (ToLower(text[pos + i]) != ToLower(word[i])) {
            return false;
        }
    }
    return true;
}

// Reads between minDigits and maxDigits decimal digits at pos.
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& value) {
    int count = 0;
    int v = 0;
    // Reads greedily, and pos stays past the digits even when there are too few, so callers give
    // up on false. No caller asks for more than five digits, which an int holds easily.
    while (count < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        v = v * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    value = v;
    return count >= minDigits;
}

// Matches the longest name from the table at pos; returns its 0-based index or -1.
int ReadName(std::string_view text, size_t& pos, const std::string_view* names, int count) {
    int best = -1;
    size_t bestLength = 0;
    for (int i = 0; i < count; ++i) {
        if (names[i].size() > bestLength && StartsWithNoCase(text, pos, names[i])) {
            best = i;
            bestLength = names[i].size();
        }
    }
    // With no match bestLength is still 0, so pos stays where it was.
    pos += bestLength;
    return best;
}

// Defaults stand in for what the pattern leaves out: "08:30" under "HH:mm" becomes 0001-01-01
// 08:30. hour12 is kept apart from hour because the AM/PM mark may come before or after it;
// TryParseExact joins them.
struct ParsedParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int hour12 = -1;
    int minute = 0;
    int second = 0;
    int64_t fractionTicks = 0;
    int pm = -1;        // -1 unknown, 0 AM, 1 PM
    int dayOfWeek = -1; // -1 when the pattern names no weekday
};

// BadPattern is kept apart from Mismatch so that TryParseExact warns about a pattern it cannot use
// but stays quiet about text that merely does not fit.
enum class ParseResult { Ok, Mismatch, BadPattern };

// Takes the pattern one run of equal letters at a time, the run length choosing the form. pos
// follows the text and i the pattern. Ranges are not checked here: month 13 passes and is refused
// later by TryCreate. A bad pattern is noticed only when the walk reaches the faulty part, so an
// earlier mismatch is reported instead.
ParseResult ParseWithPattern(std::string_view text, std::string_view pattern, ParsedParts& parts) {
    size_t pos = 0;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // The run length matters for the letter specifiers. Quotes, backslash, '%' and plain
        // characters move i by their own amount.
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        const int n = static_cast<int>(run);
        switch (c) {
        case 'y': {
            int v = 0;
            if (n <= 2) {
                if (!ReadDigits(text, pos, n == 1 ? 1 : 2, 2, v)) {
                    return ParseResult::Mismatch;
                }
                // Two-digit years: 00-49 are 20xx, 50-99 are 19xx.
                parts.year = v < 50 ? 2000 + v : 1900 + v;
            } else {
                // Three or more letters demand exactly that many digits, so "yyyy" accepts "0987"
                // but not "987". Five digits can be read, though TryCreate refuses years above
                // 9999.
                if (n > 5 || !ReadDigits(text, pos, n, n, v)) {
                    return n > 5 ? ParseResult::BadPattern : ParseResult::Mismatch;
                }
                parts.year = v;
            }
            i += run;
            continue;
        }
        case 'M':
        case 'd': {
            if (n <= 2) {
                int v = 0;
                // A single letter takes one or two digits, greedily: "111" under "Md" is month 11,
                // day 1. A double letter needs both digits.
                if (!ReadDigits(text, pos, n, 2, v)) {
                    return ParseResult::Mismatch;
                }
                (c == 'M' ? parts.month : parts.day) = v;
            } else if (c == 'M') {
                // Three letters read the short names and four or more the full ones, ignoring
                // case.
                const int m = n == 3 ? ReadName(text, pos, kMonthAbbr, 12) : ReadName(text, pos, kMonthNames, 12);
                if (m < 0) {
                    return ParseResult::Mismatch;
                }
                parts.month = m + 1;
            } else {
                const int d = n == 3 ? ReadName(text, pos, kDayAbbr, 7) : ReadName(text, pos, kDayNames, 7);
                if (d < 0) {
                    return ParseResult::Mismatch;
                }
                // The weekday does not affect the date; TryParseExact checks it once the date is
                // known.
                parts.dayOfWeek = d;
            }
            i += run;
            continue;
        }
        case 'H':
        case 'h':
        case 'm':
        case 's': {
            if (n > 2) {
                return ParseResult::BadPattern;
            }
            int v = 0;
            if (!ReadDigits(text, pos, n, 2, v)) {
                return ParseResult::Mismatch;
            }
            (c == 'H' ? parts.hour : c == 'h' ? parts.hour12 : c == 'm' ? parts.minute : parts.second) = v;
            i += run;
            continue;
        }
        case 'f':
        case 'F': {
            if (n > 7) {
                return ParseResult::BadPattern;
            }
            int64_t v = 0;
            int count = 0;
            while (count < n && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                v = v * 10 + (text[pos] - '0');
                ++pos;
                ++count;
            }
            // 'f' needs exactly n digits, while 'F' takes up to n and accepts none at all.
            if (c == 'f' && count != n) {
                return ParseResult::Mismatch;
            }
            // Pads to seven decimals, where one unit is one tick: "25" gives 25, then 2500000
            // ticks, a quarter of a second. The limit of seven digits keeps the result below one
            // second.
            for (int k = count; k < 7; ++k) {
                v *= 10;
            }
            parts.fractionTicks = v;
            i += run;
            continue;
        }
        case 't': {
            if (n > 2) {
                return ParseResult::BadPattern;
            }
            // At the end of the text both tests fail, so text[pos] below is not read past the end.
            // 't' takes just the A or P, and 'tt' needs the M as well.
            if (StartsWithNoCase(text, pos, "A") || StartsWithNoCase(text, pos, "P")) {
                parts.pm = ToLower(text[pos]) == 'p' ? 1 : 0;
                ++pos;
                if (n == 2) {
                    if (!StartsWithNoCase(text, pos, "M")) {
                        return ParseResult::Mismatch;
                    }
                    ++pos;
                }
            } else {
                return ParseResult::Mismatch;
            }
            i += run;
            continue;
        }
        case '\'':
        case '"': {
            // A literal runs to the next quote of the same sort, so the other sort can stand
            // inside it.
            const size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) {
                return ParseResult::BadPattern;
            }
            const std::string_view literal = pattern.substr(i + 1, close - i - 1);
            // Compared with case, unlike names. Near the end of the text substr returns a shorter
            // piece, which then does not match.
            if (text.substr(pos, literal.size()) != literal) {
                return ParseResult::Mismatch;
            }
            pos += literal.size();
            i = close + 1;
            continue;
        }
        case '\\':
            if (i + 1 >= pattern.size()) {
                return ParseResult::BadPattern;
            }
            if (pos >= text.size() || text[pos] != pattern[i + 1]) {
                return ParseResult::Mismatch;
            }
            ++pos;
            i += 2;
            continue;
        case '%':
            // Marks a one-letter custom specifier; it matches nothing itself.
            ++i;
            continue;
        // Refused outright, so they are not mistaken for literal letters. The standard 'o' pattern
        // ends in K, so parsing with it is refused too.
        case 'K':
        case 'z':
        case 'g':
            return ParseResult::BadPattern;
        // Other characters, such as ':', '/', ',' and the space, stand for themselves, one for
        // one.
        default:
            if (pos >= text.size() || text[pos] != c) {
                return ParseResult::Mismatch;
            }
            ++pos;
            ++i;
            continue;
        }
    }
    // Text left over after the pattern ends counts as a mismatch, so "12:30x" fails under "HH:mm".
    return pos == text.size() ? ParseResult::Ok : ParseResult::Mismatch;
}

// Moves the ends of the view without copying, so the result is valid as long as the caller's text
// is.
std::string_view TrimSpaces(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

// Keeps ticks_ within the calendar. The field getters and the remainders used for the time of day
// rely on it never being negative.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {
    if (ticks != ticks_) {
        Log::Warning("DateTime: ticks " + std::to_string(ticks) + " outside the calendar, clamped");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind) {
    // TryCreate writes to *this only on success, so the failure branch sets both fields itself.
    // The requested kind is kept even then.
    if (!TryCreate(year, month, day, hour, minute, second, millisecond, kind, *this)) {
        Log::Error("DateTime: invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                   std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                   std::to_string(second) + "." + std::to_string(millisecond) + ", using MinValue");
        ticks_ = 0;
        kind_ = kind;
    }
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTimeKind kind, DateTime& out) {
    // The order matters: MonthLength indexes a table by month, so the month's range has to be
    // tested before the day is compared with it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > MonthLength(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return false;
    }
    out.ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                 minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                 millisecond * TimeSpan::TicksPerMillisecond;
    out.kind_ = kind;
    return true;
}

// Relabels without shifting the ticks: 12:00 local becomes 12:00 UTC, which may be another
// instant. ToUniversalTime and ToLocalTime do the shifting.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    value.kind_ = kind;
    return value;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        Log::Error("DateTime: IsLeapYear of year " + std::to_string(year) + " outside 1-9999");
        return false;
    }
    return IsLeap(year);
}

// Logs and returns 0 for bad arguments, a length no real month has.
int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        Log::Error("DateTime: DaysInMonth(" + std::to_string(year) + ", " + std::to_string(month) + ") out of range");
        return 0;
    }
    return MonthLength(year, month);
}

// Names are English whatever the locale. The view points into static tables, so it stays valid; a
// day outside 0 to 6 gives an empty one.
std::string_view DateTime::DayName(eng::DayOfWeek day, bool abbreviated) {
    const int i = static_cast<int>(day);
    if (i < 0 || i > 6) {
        return {};
    }
    return abbreviated ? kDayAbbr[i] : kDayNames[i];
}

std::string_view DateTime::MonthName(int month, bool abbreviated) {
    if (month < 1 || month > 12) {
        return {};
    }
    return abbreviated ? kMonthAbbr[month - 1] : kMonthNames[month - 1];
}

// Case matters for d, f, g and t, while m, o, r and y mean the same either way. An empty result
// marks an unknown letter, and TryParseExact depends on that.
std::string_view DateTime::StandardPattern(char specifier) {
    switch (specifier) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm':
        return "MMMM dd";
    case 'O':
    case 'o':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'R':
    case 'r':
        return kRfc1123Pattern;
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'Y':
    case 'y':
        return "yyyy MMMM";
    default:
        return {};
    }
}

// Each of these four getters runs the whole day-to-date conversion again, so code that needs
// several fields is cheaper calling CivilFromDays once, as AddMonths does.
int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::DayOfYear() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).dayOfYear;
}

// Day 0 gives 1, so the enum counts from Sunday as 0. 2000-01-01 is day 730119, and 730120 % 7 is
// 6, Saturday.
eng::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<eng::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

// Since ticks_ is not negative, the remainder is the time since midnight. The kind has to be put
// back because the new value is built from ticks alone.
DateTime DateTime::Date() const {
    return SpecifyKind(DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay), kind_);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Summed in 128 bits because a large argument could overflow 64, and signed overflow is
    // undefined.
    const __int128 sum = static_cast<__int128>(ticks_) + ticks;
    if (sum < 0 || sum > MaxTicks) {
        Log::Warning("DateTime: arithmetic past the calendar's ends, clamped");
        return SpecifyKind(DateTime(sum < 0 ? 0 : MaxTicks), kind_);
    }
    return SpecifyKind(DateTime(static_cast<int64_t>(sum)), kind_);
}

DateTime DateTime::AddUnits(double value, int64_t ticksPerUnit) const {
    int64_t ticks = 0;
    // Only NaN leaves the date unchanged. After any other failed conversion, the ticks that
    // TryTicksFrom left go on to AddTicks, which clamps at the calendar's ends.
    if (!TimeSpan::TryTicksFrom(value, ticksPerUnit, ticks) && std::isnan(value)) {
        Log::Warning("DateTime: adding NaN, unchanged");
        return *this;
    }
    return AddTicks(ticks);
}

DateTime DateTime::AddDays(double days) const {
    return AddUnits(days, TimeSpan::TicksPerDay);
}
DateTime DateTime::AddHours(double hours) const {
    return AddUnits(hours, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddUnits(minutes, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddUnits(seconds, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddUnits(milliseconds, TimeSpan::TicksPerMillisecond);
}

// Works on a running month number and keeps the time of day. 2024-01-31 plus one month is 24288 +
// 0 + 1 = 24289, which is year 2024, month 2, and the day drops from 31 to 29. Taking the month
// off again gives the 29th, so the steps do not cancel out.
DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Widened before adding, so a months value near the limits of int cannot overflow.
    const int64_t total = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    const int64_t year = FloorDiv(total, 12);
    if (year < 1 || year > 9999) {
        Log::Warning("DateTime: AddMonths past the calendar's ends, clamped");
        return SpecifyKind(DateTime(year < 1 ? 0 : MaxTicks), kind_);
    }
    const int month = static_cast<int>(total - year * 12) + 1;
    const int day = std::min(c.day, MonthLength(static_cast<int>(year), month));
    const int64_t ticks =
        DaysFromCivil(static_cast<int>(year), month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay;
    return SpecifyKind(DateTime(ticks), kind_);
}

DateTime DateTime::AddYears(int years) const {
    // The product is formed in 64 bits and then cut to the range of int. The cut value still lies
    // far past the calendar, so AddMonths clamps to the same end. 29 February plus one year
    // becomes 28 February.
    return AddMonths(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(years) * 12, INT32_MIN, INT32_MAX)));
}

// Any kind but Utc is read as local wall-clock time, and mktime finds the matching instant.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    struct tm tm {};
    // struct tm counts years from 1900 and months from 0.
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = Hour();
    tm.tm_min = Minute();
    tm.tm_sec = Second();
    tm.tm_isdst = -1; // let the zone rules decide
    const time_t t = mktime(&tm);
    // mktime works in whole seconds, so the part below a second is added back from ticks_.
    const __int128 utc =
        static_cast<__int128>(t) * TimeSpan::TicksPerSecond + UnixEpochTicks + ticks_ % TimeSpan::TicksPerSecond;
    const int64_t clamped = utc < 0 ? 0 : utc > MaxTicks ? MaxTicks : static_cast<int64_t>(utc);
    return DateTime(clamped, DateTimeKind::Utc);
}

// Any kind but Local is read as UTC, so a value marked as neither is taken the opposite way from
// ToUniversalTime.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    const int64_t local = ticks_ + static_cast<int64_t>(OffsetSecondsAtUtc(ticks_)) * TimeSpan::TicksPerSecond;
    // Clamped before the constructor sees it, so a shift past the calendar's ends logs nothing.
    return DateTime(ClampTicks(local), DateTimeKind::Local);
}

// Goes through UTC because the lookup needs a UTC instant. The answer belongs to this date, so
// summer and winter values may differ.
TimeSpan DateTime::LocalUtcOffset() const {
    const DateTime utc = ToUniversalTime();
    return TimeSpan(static_cast<int64_t>(OffsetSecondsAtUtc(utc.ticks_)) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    // Multiplying by the ticks per millisecond can exceed 64 bits for large input, so the range is
    // tested in 128 bits before narrowing.
    const __int128 ticks = static_cast<__int128>(milliseconds) * TimeSpan::TicksPerMillisecond + UnixEpochTicks;
    if (ticks < 0 || ticks > MaxTicks) {
        Log::Warning("DateTime: Unix time " + std::to_string(milliseconds) + " ms outside the calendar, clamped");
        return DateTime(ticks < 0 ? 0 : MaxTicks, DateTimeKind::Utc);
    }
    return DateTime(static_cast<int64_t>(ticks), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    const __int128 ticks = static_cast<__int128>(seconds) * TimeSpan::TicksPerSecond + UnixEpochTicks;
    if (ticks < 0 || ticks > MaxTicks) {
        Log::Warning("DateTime: Unix time " + std::to_string(seconds) + " s outside the calendar, clamped");
        return DateTime(ticks < 0 ? 0 : MaxTicks, DateTimeKind::Utc);
    }
    return DateTime(static_cast<int64_t>(ticks), DateTimeKind::Utc);
}

// Only Local values are shifted; others count as UTC already. Flooring makes half a second before
// 1970 come out as -1, not 0.
int64_t DateTime::ToUnixSeconds() const {
    const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    return FloorDiv(utc.ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    return FloorDiv(utc.ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::UtcNowFromSystem() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // Converts the clock's own unit to 100-nanosecond ticks; the epoch offset added below moves
    // the count from 1970 to year 1.
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(ClampTicks(sinceEpoch.count() + UnixEpochTicks), DateTimeKind::Utc);
}

DateTime DateTime::NowFromSystem() {
    return UtcNowFromSystem().ToLocalTime();
}

std::string DateTime::ToString() const {
    return FormatValue(FormatArg(*this), "G");
}

std::string DateTime::ToString(std::string_view format) const {
    return FormatValue(FormatArg(*this), format);
}

// Local values are shifted first because the text will say GMT; other kinds are written as they
// stand.
std::string DateTime::ToRfc1123() const {
    const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    return FormatValue(FormatArg(utc), kRfc1123Pattern);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTime& out, DateTimeKind kind) {
    // A lone character names a standard pattern, so "d" means "MM/dd/yyyy". Write "%d" to get the
    // one-letter day specifier.
    if (pattern.size() == 1) {
        const std::string_view standard = StandardPattern(pattern[0]);
        if (standard.empty()) {
            Log::Warning("DateTime: unknown standard format \"" + std::string(pattern) + "\" in TryParseExact");
            return false;
        }
        pattern = standard;
    }
    ParsedParts parts;
    const ParseResult result = ParseWithPattern(text, pattern, parts);
    if (result == ParseResult::BadPattern) {
        Log::Warning("DateTime: unsupported pattern \"" + std::string(pattern) + "\" in TryParseExact");
        return false;
    }
    if (result != ParseResult::Ok) {
        return false;
    }
    int hour = parts.hour;
    // A 12-hour value replaces whatever 'H' read. 12 % 12 is 0, so 12 AM is hour 0, 12 PM is 12
    // and 1 PM is 13. With no AM/PM mark the hour counts as morning.
    if (parts.hour12 >= 0) {
        if (parts.hour12 < 1 || parts.hour12 > 12) {
            return false;
        }
        hour = parts.hour12 % 12 + (parts.pm == 1 ? 12 : 0);
    } else if (parts.pm >= 0 && (parts.pm == 1) != (hour >= 12) && hour != 0) {
        return false; // "13:00 AM"
    }
    // Built in a local so that out keeps its old value when the range or weekday check fails.
    DateTime value;
    if (!TryCreate(parts.year, parts.month, parts.day, hour, parts.minute, parts.second, 0, kind, value)) {
        return false;
    }
    // Added separately because TryCreate goes no finer than milliseconds. The fraction is at most
    // 9999999 ticks, so it cannot carry into the next second.
    value.ticks_ += parts.fractionTicks;
    // "Mon, 01 Jan 2000" is refused here, since that day was a Saturday.
    if (parts.dayOfWeek >= 0 && static_cast<int>(value.DayOfWeek()) != parts.dayOfWeek) {
        return false;
    }
    out = value;
    return true;
}

// Whitespace around the text is ignored, but inside it the spacing must match exactly.
bool DateTime::TryParseRfc1123(std::string_view text, DateTime& out) {
    return TryParseExact(TrimSpaces(text), kRfc1123Pattern, out, DateTimeKind::Utc);
}

// Seven decimals show every tick, so values that differ in ticks print differently. The kind is
// not printed.
std::ostream& operator<<(std::ostream& os, DateTime value) {
    return os << value.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}

} // namespace eng
