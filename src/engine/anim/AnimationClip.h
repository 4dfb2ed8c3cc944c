#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Fields.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The timing of one animation: how long a cycle lasts, whether it loops and the events it raises. The
// engine draws nothing from it; poses are left to the objects that play it.
struct AnimationClip {
    // Times within this distance count as reached, so 12 steps of 1/60 s finish a 0.2 s clip exactly.
    static constexpr double kTimeEpsilon = 1e-5;
    // A frame that jumps over more cycles than this raises only the last ones' events.
    static constexpr long long kMaxCyclesPerStep = 64;

    std::string name;
    float length = 1; // seconds
    bool loop = false;
    std::vector<AnimationEvent> events; // by time; Sanitize sorts them

    void Serialize(Fields& f) {
        f.Field("name", name);
        f.Field("length", length);
        f.Field("loop", loop);
        f.Field("events", events);
    }

    // Makes the data playable: a length that is not a positive finite number becomes 1 s; event times are
    // clamped into [0, 1] and sorted. Logs what it changed, naming owner. False when something changed.
    bool Sanitize(std::string_view owner);

    // Whether the play head, moving from `from` to `to` (normalised), passes the instant pos. includeFrom
    // counts pos == from (a state just entered); otherwise the previous step already had it.
    static bool Passes(double pos, double from, double to, bool includeFrom) {
        if (pos > to + kTimeEpsilon) {
            return false;
        }
        return includeFrom ? pos >= from - kTimeEpsilon : pos > from + kTimeEpsilon;
    }

    // Calls fn(event) for each event passed between from and to, in time order: once per cycle for a
    // looping clip (an event at 1 ends a cycle, one at 0 starts the next), at most once for the others.
    template <class Fn>
    void ForEachEventIn(double from, double to, bool includeFrom, Fn&& fn) const {
        if (events.empty() || !(to >= from) || !std::isfinite(to)) {
            return;
        }
        long long first = 0;
        long long last = 0;
        if (loop) {
            last = static_cast<long long>(std::floor(to + kTimeEpsilon));
            first = std::max<long long>(0, static_cast<long long>(std::floor(from - kTimeEpsilon)) - 1);
            first = std::max(first, last - kMaxCyclesPerStep);
        }
        for (long long cycle = first; cycle <= last; ++cycle) {
            for (const AnimationEvent& e : events) {
                if (Passes(static_cast<double>(cycle) + e.time, from, to, includeFrom)) {
                    fn(e);
                }
            }
        }
    }
};

} // namespace eng
