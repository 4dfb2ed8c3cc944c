/*
 * Turns DateTime and TimeSpan values into text from standard one-letter formats or custom
 * patterns. Both custom formatters walk the pattern by runs of equal letters, where the run length
 * picks the width or the name form, and share AppendLiteral for quotes, escapes and '%'. Output is
 * collected in a local string and moved to the caller's at the end, so a pattern that fails
 * halfway leaves the caller's string as it was. Time spans are split on their unsigned magnitude,
 * which keeps the most negative tick count valid.
 */
#include "engine/base/FormatDate.h"

#include <cstdint>
#include <cstdlib>

namespace eng::detail {
namespace {

// Expects a non-negative value, since a minus sign would count towards the width; the callers pass
// magnitudes. Longer values are kept whole: 2026 at width 3 stays "2026".
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

// Needs i to be inside the format, as it reads format[i] without a check of its own beyond the
// first comparison.
size_t RunLength(std::string_view format, size_t i) {
    size_t n = 1;
    while (i + n < format.size() && format[i + n] == format[i]) {
        ++n;
    }
    return n;
}

// Appends `count` fraction digits of a sub-second tick count (0..9999999); 'F' drops trailing
// zeros, and the point before it when nothing is left.
void AppendFraction(std::string& out, int64_t subSecondTicks, int count, bool trim) {
    int64_t value = subSecondTicks;
    // Cuts the seven-digit tick fraction down to count digits by truncating, never rounding:
    // 1239999 at count 3 gives "123". Rounding could carry into seconds that are already written.
    for (int k = count; k < 7; ++k) {
        value /= 10;
    }
    std::string digits;
    AppendPadded(digits, value, count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        // The point was written by an earlier step of the pattern, which is why it is taken back
        // out of the output here. "ss.FF" on a whole second therefore ends after the seconds.
        if (digits.empty() && !out.empty() && out.back() == '.') {
            out.pop_back();
        }
    }
    out += digits;
}

// Style is the length of the z run: 1 gives "+5", 2 gives "+05" and 3 gives "+05:30".
void AppendOffset(std::string& out, TimeSpan offset, int style) {
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign comes from the total minutes, not the hours, so an offset of -30 minutes prints
    // "-00:30" although its hour part is 0.
    out += minutes < 0 ? '-' : '+';
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    AppendPadded(out, magnitude / 60, style == 1 ? 1 : 2);
    if (style >= 3) {
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
    }
}

// The literals date and time span formats share, starting at format[i]: 'quoted' or "quoted" text, a
// \-escaped character, and the % that marks a one-letter custom format ("%d"). Moves i past them; false
// for an unclosed quote, a trailing \, or a "%" alone or "%%", which mean nothing.
bool AppendLiteral(std::string& out, std::string_view format, size_t& i) {
    const char c = format[i];
    if (c == '%') {
        if (i + 1 >= format.size() || format[i + 1] == '%') {
            return false;
        }
        // Steps over the '%' alone; the caller's loop then reads the next character as an ordinary
        // specifier.
        i += 1;
        return true;
    }
    if (c == '\\') {
        if (i + 1 >= format.size()) {
            return false;
        }
        out += format[i + 1];
        i += 2;
        return true;
    }
    // The closing quote must be the same character as the opening one, so "it's" can stand inside
    // double quotes.
    const size_t close = format.find(c, i + 1);
    if (close == std::string_view::npos) {
        return false;
    }
    out.append(format.substr(i + 1, close - i - 1));
    i = close + 1;
    return true;
}

bool FormatTimeSpanCustom(TimeSpan span, std::string_view format, std::string& out) {
    // Custom TimeSpan formats show magnitudes only; a sign must be written as a literal.
    const int64_t ticks = span.Ticks();
    // Negating in unsigned arithmetic is defined for INT64_MIN too, where -ticks would overflow.
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const auto perDay = static_cast<uint64_t>(TimeSpan::TicksPerDay);
    const auto days = static_cast<int64_t>(magnitude / perDay);
    const auto rest = static_cast<int64_t>(magnitude % perDay);
    const int64_t hours = rest / TimeSpan::TicksPerHour;
    // The division runs first, then the remainder: whole minutes in the day, less the full hours.
    // At 02:03:04 that is 123 % 60 = 3.
    const int64_t minutes = rest / TimeSpan::TicksPerMinute % 60;
    const int64_t seconds = rest / TimeSpan::TicksPerSecond % 60;
    const int64_t subSecond = rest % TimeSpan::TicksPerSecond;
    std::string s;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const size_t run = RunLength(format, i);
        const int n = static_cast<int>(run);
        switch (c) {
        case 'd':
            if (n > 8) {
                return false;
            }
            AppendPadded(s, days, n);
            break;
        case 'h':
        case 'm':
        case 's':
            if (n > 2) {
                return false;
            }
            AppendPadded(s, c == 'h' ? hours : c == 'm' ? minutes : seconds, n);
            break;
        case 'f':
        case 'F':
            if (n > 7) {
                return false;
            }
            AppendFraction(s, subSecond, n, c == 'F');
            break;
        case '\'':
        case '"':
        case '\\':
        case '%':
            if (!AppendLiteral(s, format, i)) {
                return false;
            }
            // AppendLiteral has already moved i, so the step by run below must be skipped.
            continue;
        default:
            // Unlike dates, every literal in a TimeSpan format must be quoted or escaped.
            return false;
        }
        i += run;
    }
    out = std::move(s);
    return true;
}

} // namespace

bool FormatDateTime(DateTime dt, std::string_view format, std::string& out) {
    if (format.empty()) {
        format = "G";
    }
    // A single letter is always looked up as a standard format. To use one as a custom specifier
    // it needs the '%' prefix, as in "%d", which makes the format two characters long.
    if (format.size() == 1) {
        format = DateTime::StandardPattern(format[0]);
        if (format.empty()) {
            return false;
        }
    }
    const int year = dt.Year();
    const int month = dt.Month();
    const int day = dt.Day();
    const int hour = dt.Hour();
    std::string s;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const size_t run = RunLength(format, i);
        const int n = static_cast<int>(run);
        switch (c) {
        case 'd':
            if (n <= 2) {
                AppendPadded(s, day, n);
            } else {
                // Three letters give the short name, four or more the full one.
                s += DateTime::DayName(dt.DayOfWeek(), n == 3);
            }
            break;
        case 'M':
            if (n <= 2) {
                AppendPadded(s, month, n);
            } else {
                s += DateTime::MonthName(month, n == 3);
            }
            break;
        case 'y':
            if (n <= 2) {
                // One or two letters keep the last two digits of the year, so 2005 gives "5" for
                // "y" and "05" for "yy". Longer runs print the whole year padded to the run's
                // length.
                AppendPadded(s, year % 100, n);
            } else {
                AppendPadded(s, year, n);
            }
            break;
        case 'h':
            // On the 12-hour clock both 0 and 12 read as 12, and 13 becomes 1. Runs longer than
            // two count as two.
            AppendPadded(s, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
            break;
        case 'H':
            AppendPadded(s, hour, std::min(n, 2));
            break;
        case 'm':
            AppendPadded(s, dt.Minute(), std::min(n, 2));
            break;
        case 's':
            AppendPadded(s, dt.Second(), std::min(n, 2));
            break;
        case 'f':
        case 'F':
            if (n > 7) {
                return false;
            }
            AppendFraction(s, dt.Ticks() % TimeSpan::TicksPerSecond, n, c == 'F');
            break;
        case 't':
            s += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
            break;
        case 'g':
            s += "A.D.";
            break;
        case 'K':
            // An Unspecified value prints nothing for K, whereas z below falls back to the local
            // offset for it.
            if (dt.Kind() == DateTimeKind::Utc) {
                s += 'Z';
            } else if (dt.Kind() == DateTimeKind::Local) {
                AppendOffset(s, dt.LocalUtcOffset(), 3);
            }
            i += 1; // each K stands alone
            continue;
        case 'z':
            AppendOffset(s, dt.Kind() == DateTimeKind::Utc ? TimeSpan() : dt.LocalUtcOffset(), std::min(n, 3));
            break;
        case '\'':
        case '"':
        case '\\':
        case '%':
            if (!AppendLiteral(s, format, i)) {
                return false;
            }
            continue;
        default:
            // Unlike in time spans, a character without a meaning is copied as it is, which is
            // what lets "yyyy-MM-dd" work unquoted.
            s += c;
            i += 1;
            continue;
        }
        i += run;
    }
    out = std::move(s);
    return true;
}

bool FormatTimeSpan(TimeSpan span, std::string_view format, std::string& out) {
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        format = "c";
    }
    if (format == "c" || format == "g" || format == "G") {
        const int64_t ticks = span.Ticks();
        std::string s = ticks < 0 ? "-" : "";
        const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
        const auto perDay = static_cast<uint64_t>(TimeSpan::TicksPerDay);
        const auto days = static_cast<int64_t>(magnitude / perDay);
        const auto rest = static_cast<int64_t>(magnitude % perDay);
        const int64_t subSecond = rest % TimeSpan::TicksPerSecond;
        const char kind = format[0];
        // One day, 2:03:04.5 gives "1.02:03:04.5000000" for "c", "1:2:03:04.5" for "g" and
        // "1:02:03:04.5000000" for "G". "G" prints days and fraction even when they are zero, the
        // other two leave them out.
        if (kind == 'G' || days != 0) {
            s += std::to_string(days);
            s += kind == 'c' ? '.' : ':';
        }
        AppendPadded(s, rest / TimeSpan::TicksPerHour, kind == 'g' ? 1 : 2);
        s += ':';
        AppendPadded(s, rest / TimeSpan::TicksPerMinute % 60, 2);
        s += ':';
        AppendPadded(s, rest / TimeSpan::TicksPerSecond % 60, 2);
        if (kind == 'G' || subSecond != 0) {
            s += '.';
            AppendFraction(s, subSecond, 7, kind == 'g');
        }
        out = std::move(s);
        return true;
    }
    return FormatTimeSpanCustom(span, format, out);
}

} // namespace eng::detail
