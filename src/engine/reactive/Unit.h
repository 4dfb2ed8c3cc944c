#pragma once

namespace eng {

// The value of a stream that only says "it happened" (resets, taps, timers that carry nothing).
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

} // namespace eng
