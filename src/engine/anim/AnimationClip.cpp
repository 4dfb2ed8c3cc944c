/*
 * Repairs a clip's data in place so that playback can divide by its length and walk its events in
 * time order.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/base/Log.h"

namespace eng {

bool AnimationClip::Sanitize(std::string_view owner) {
    bool clean = true;
    // The negated test also catches NaN, which a plain length <= 0 would let through.
    if (!(length > 0.f) || !std::isfinite(length)) {
        Log::Warning(std::string(owner) + ": clip '" + name + "' has length " + std::to_string(length) + "; using 1 s");
        length = 1;
        clean = false;
    }
    for (AnimationEvent& e : events) {
        if (!(e.time >= 0.f && e.time <= 1.f)) {
            const float clamped = e.time > 1.f ? 1.f : 0.f; // NaN lands at the start
            Log::Warning(std::string(owner) + ": event '" + e.functionName + "' of clip '" + name + "' at time " +
                         std::to_string(e.time) + " is outside 0..1; moved to " + std::to_string(clamped));
            e.time = clamped;
            clean = false;
        }
    }
    // Runs after clamping, so times 0.5, 1.4, 0.2 end as 0.2, 0.5, 1. The stable sort keeps events
    // with equal times in their listed order.
    if (!std::is_sorted(events.begin(), events.end(),
                        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; })) {
        std::stable_sort(events.begin(), events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clean;
}

} // namespace eng
