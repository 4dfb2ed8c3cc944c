/*
 * Splits a count of seconds into days, hours, minutes and seconds, then writes the units each
 * style wants. The styles differ mainly in how they treat zeros: for 86700 seconds (1 day, 5
 * minutes), with one-letter words, Short gives "1d 5m", Unit and Adjacent "1d", TwoDigit "1d 0h"
 * and Long "1d 0h 5m 0s".
 */
#include "game/root/DurationText.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

using Piece = std::pair<int, const std::string*>;

// Writes every unit it is given, zeros included, so leaving one out is the caller's choice. The
// pieces only point at the words, which must outlive the call.
std::string Join(std::initializer_list<Piece> units) {
    std::string out;
    for (const auto& [value, word] : units) {
        if (!out.empty()) {
            out += ' ';
        }
        out += std::to_string(value);
        out += *word;
    }
    return out;
}

} // namespace

// For example, 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds. Days have no upper wrap.
DurationText::Parts DurationText::Split(int totalSeconds) {
    // Division truncates toward zero, so every part of a negative count keeps its sign.
    Parts p;
    p.days = totalSeconds / kDay;
    p.hours = (totalSeconds / kHour) % 24;
    p.minutes = (totalSeconds / kMinute) % 60;
    p.seconds = totalSeconds % 60;
    return p;
}

std::string DurationText::Short(int seconds, const UnitWords& words) {
    const Parts p = Split(seconds);
    const Piece all[] = {
        {p.days, &words.day}, {p.hours, &words.hour}, {p.minutes, &words.minute}, {p.seconds, &words.second}};
    std::string out;
    int written = 0;
    for (const auto& [value, word] : all) {
        // Zero units are skipped without using up one of the two places, which is how days can be
        // followed directly by minutes. Negative parts are skipped as well, so a negative count
        // gives an empty text.
        if (value <= 0 || written == 2) {
            continue;
        }
        if (written > 0) {
            out += ' ';
        }
        out += std::to_string(value);
        out += *word;
        ++written;
    }
    return out;
}

// The rest is cut off, not rounded: 7199 seconds is written as 1 hour.
std::string DurationText::Unit(int seconds, const UnitWords& words) {
    const Parts p = Split(std::max(seconds, 0));
    if (p.days > 0) {
        return Join({{p.days, &words.day}});
    }
    if (p.hours > 0) {
        return Join({{p.hours, &words.hour}});
    }
    if (p.minutes > 0) {
        return Join({{p.minutes, &words.minute}});
    }
    return Join({{p.seconds, &words.second}});
}

std::string DurationText::Adjacent(int seconds, const UnitWords& words) {
    const Parts p = Split(std::max(seconds, 0));
    // Drops the smaller unit when it is zero, and never looks further down for another one.
    auto pair = [](Piece big, Piece small) { return small.first > 0 ? Join({big, small}) : Join({big}); };
    if (p.days > 0) {
        return pair({p.days, &words.day}, {p.hours, &words.hour});
    }
    if (p.hours > 0) {
        return pair({p.hours, &words.hour}, {p.minutes, &words.minute});
    }
    if (p.minutes > 0) {
        return pair({p.minutes, &words.minute}, {p.seconds, &words.second});
    }
    return Join({{p.seconds, &words.second}});
}

// The unit is chosen from the total, not from the parts, so 3600 seconds gives "1h 0m" and 59
// gives "0m 59s".
std::string DurationText::TwoDigit(int seconds, const UnitWords& words) {
    const Parts p = Split(seconds);
    if (seconds >= kDay) {
        return Join({{p.days, &words.day}, {p.hours, &words.hour}});
    }
    if (seconds >= kHour) {
        return Join({{p.hours, &words.hour}, {p.minutes, &words.minute}});
    }
    return Join({{p.minutes, &words.minute}, {p.seconds, &words.second}});
}

std::string DurationText::Long(int seconds, const UnitWords& words) {
    const Parts p = Split(seconds);
    if (seconds >= kDay) {
        return Join(
            {{p.days, &words.day}, {p.hours, &words.hour}, {p.minutes, &words.minute}, {p.seconds, &words.second}});
    }
    if (seconds >= kHour) {
        return Join({{p.hours, &words.hour}, {p.minutes, &words.minute}, {p.seconds, &words.second}});
    }
    if (seconds >= kMinute) {
        return Join({{p.minutes, &words.minute}, {p.seconds, &words.second}});
    }
    return Join({{p.seconds, &words.second}});
}
