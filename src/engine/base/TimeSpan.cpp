/*
 * Does the duration arithmetic that can leave the 64-bit tick range. The whole-number paths
 * (component constructors, negation, addition, subtraction) compute in 128 bits and narrow through
 * one logging clamp. The floating-point paths (unit factories, scaling, division by a number) go
 * through TryTicksFrom, which rounds and clamps silently and leaves the warning to its caller.
 * Text output is handed to the shared formatter.
 */
#include "engine/base/TimeSpan.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <cmath>
#include <ostream>

namespace eng {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The limits themselves are valid results, so only a value strictly outside them is logged and
// clamped. 'what' names the operation in the warning.
int64_t Saturate(__int128 ticks, const char* what) {
    if (ticks > kMax || ticks < kMin) {
        Log::Warning(std::string("TimeSpan: ") + what + " overflows, saturating");
        return ticks > 0 ? kMax : kMin;
    }
    return static_cast<int64_t>(ticks);
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit, const char* what) {
    int64_t ticks = 0;
    // On failure ticks already holds the fallback (zero for NaN, otherwise the nearer limit), so
    // the span is built the same way on both paths.
    if (!TimeSpan::TryTicksFrom(value, ticksPerUnit, ticks)) {
        Log::Warning(std::string("TimeSpan: ") + what + " of " + std::to_string(value) +
                     (std::isnan(value) ? ", using zero" : " is out of range, saturating"));
    }
    return TimeSpan(ticks);
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Each factor is widened before its multiplication: two billion days is about 1.7e21 ticks,
    // far past 64 bits. Only the sum is clamped, so components may have mixed signs or exceed
    // their usual range; 1 hour and 90 minutes make 2.5 hours.
    const __int128 ticks = static_cast<__int128>(days) * TicksPerDay + static_cast<__int128>(hours) * TicksPerHour +
                           static_cast<__int128>(minutes) * TicksPerMinute +
                           static_cast<__int128>(seconds) * TicksPerSecond +
                           static_cast<__int128>(milliseconds) * TicksPerMillisecond;
    ticks_ = Saturate(ticks, "constructor");
}

bool TimeSpan::TryTicksFrom(double value, int64_t ticksPerUnit, int64_t& out) {
    if (std::isnan(value)) {
        out = 0;
        return false;
    }
    // std::round takes halves away from zero: 2.5 ticks become 3 and -2.5 become -3.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // The range test must precede the cast, which is undefined for a double that doesn't fit. The
    // lower test is strict because -2^63 itself fits; infinities are caught here too.
    if (ticks >= kLimit || ticks < -kLimit) {
        out = ticks > 0 ? kMax : kMin;
        return false;
    }
    out = static_cast<int64_t>(ticks);
    return true;
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay, "FromDays");
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour, "FromHours");
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute, "FromMinutes");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond, "FromSeconds");
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond, "FromMilliseconds");
}

TimeSpan TimeSpan::Duration() const {
    // MinValue has no positive counterpart, so its negation saturates to MaxValue and the result
    // is never negative.
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    return TimeSpan(Saturate(-static_cast<__int128>(ticks_), "negation"));
}

TimeSpan& TimeSpan::operator+=(TimeSpan rhs) {
    ticks_ = Saturate(static_cast<__int128>(ticks_) + rhs.ticks_, "addition");
    return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan rhs) {
    ticks_ = Saturate(static_cast<__int128>(ticks_) - rhs.ticks_, "subtraction");
    return *this;
}

TimeSpan operator*(TimeSpan a, double factor) {
    int64_t ticks = 0;
    // The value is already in ticks, hence one tick per unit. A double holds whole numbers exactly
    // only up to 2^53, about 28 years of ticks, so longer spans may shift slightly even with a
    // factor of 1.
    if (!TimeSpan::TryTicksFrom(static_cast<double>(a.ticks_) * factor, 1, ticks)) {
        Log::Warning("TimeSpan: multiplication out of range or NaN");
    }
    return TimeSpan(ticks);
}

TimeSpan operator/(TimeSpan a, double divisor) {
    if (divisor == 0.0) {
        Log::Error("TimeSpan: division by zero, using zero");
        return TimeSpan();
    }
    int64_t ticks = 0;
    if (!TimeSpan::TryTicksFrom(static_cast<double>(a.ticks_) / divisor, 1, ticks)) {
        Log::Warning("TimeSpan: division out of range or NaN");
    }
    return TimeSpan(ticks);
}

double operator/(TimeSpan a, TimeSpan b) {
    if (b.ticks_ == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return static_cast<double>(a.ticks_) / static_cast<double>(b.ticks_);
}

std::string TimeSpan::ToString() const {
    return FormatValue(FormatArg(*this), "c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    return FormatValue(FormatArg(*this), format);
}

std::ostream& operator<<(std::ostream& os, TimeSpan value) {
    return os << value.ToString();
}

} // namespace eng
