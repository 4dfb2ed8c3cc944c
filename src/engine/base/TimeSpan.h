#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

namespace eng {

// A signed duration in 100-nanosecond ticks, as the game's timers and cooldowns count it.
// Arithmetic that would overflow saturates at MinValue/MaxValue with one warning rather than
// wrapping into nonsense.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick so 0.043 s doesn't come out a tick short. NaN gives Zero and
    // out-of-range values saturate, each with a warning.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero and carry the span's sign, like .NET's.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // The absolute value.
    TimeSpan Duration() const;

    TimeSpan operator-() const;
    constexpr TimeSpan operator+() const { return *this; }
    TimeSpan& operator+=(TimeSpan rhs);
    TimeSpan& operator-=(TimeSpan rhs);
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }
    // Scaling rounds to the nearest tick; dividing by zero gives Zero with an error line.
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
    friend TimeSpan operator/(TimeSpan a, double divisor);
    // Ratio of two spans; NaN when b is zero.
    friend double operator/(TimeSpan a, TimeSpan b);

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // The constant ("c") form: [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    // Standard ("c", "g", "G") or custom (d, hh, mm, ss, f..., quoted text, \ escapes) format.
    // A bad format yields the format text and one warning.
    std::string ToString(std::string_view format) const;

    friend std::ostream& operator<<(std::ostream& os, TimeSpan value);

    // Ticks for a double count of units, rounded and saturated; false for NaN or overflow.
    static bool TryTicksFrom(double value, int64_t ticksPerUnit, int64_t& out);

private:
    int64_t ticks_ = 0;
};

} // namespace eng
