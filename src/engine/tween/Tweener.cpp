/*
 * Splits a point in sequence time into a loop and a time inside it, mirrors the backward loops of
 * a yoyo, and passes the eased result to the derived tweener's ApplyAt.
 */
#include "engine/tween/Tweener.h"

#include "engine/base/Log.h"

#include <cmath>

namespace eng {

Tweener::Tweener(TweenManager& manager, float duration) : Tween(Kind::Tweener, manager) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        Log::Warning("A tween's duration must be a finite number of seconds >= 0; using 0");
        duration = 0.0f;
    }
    duration_ = duration;
}

void Tweener::Evaluate(double /*from*/, double to, Mode /*mode*/, bool rewinding) {
    if (duration_ <= 0.0) {
        // No time to ease over: the start when rewound, else the end.
        ApplyAt(0.0, rewinding ? 0.0f : 1.0f, 0);
        return;
    }
    int loop = 0;
    double time = 0.0;
    LoopAt(to, loop, time);
    // Loops count from 0, so odd ones run backward: 0.25 s into loop 1 of a 1 s tween applies time
    // 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 != 0) {
        time = duration_ - time;
    }
    ApplyAt(time, EaseAt(time, duration_), loopType_ == LoopType::Incremental ? loop : 0);
}

} // namespace eng
