/*
 * Reads real seconds until FollowFrames, then counts on from that reading by the engine's unscaled
 * time.
 */
#include "app/HeadlessClock.h"

#include "engine/core/Engine.h"

double HeadlessClock::Seconds() {
    return followFrames_ ? handOver_ + (engine_.UnscaledTime() - unscaledAtHandOver_) : steady_.Seconds();
}

void HeadlessClock::FollowFrames() {
    handOver_ = steady_.Seconds();
    unscaledAtHandOver_ = engine_.UnscaledTime();
    followFrames_ = true;
}
