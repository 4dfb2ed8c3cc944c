/*
 * Forwards each frame-time query to the current engine and answers with a neutral value when there
 * is none, so callers need no check of their own. SteadyClock counts real seconds from its own
 * construction.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <chrono>

namespace eng {
namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

SteadyClock::SteadyClock() : origin_(SteadySeconds()) {}
double SteadyClock::Seconds() {
    return SteadySeconds() - origin_;
}

float Time::DeltaTime() {
    return Engine::Current() ? Engine::Current()->DeltaTime() : 0.f;
}
float Time::UnscaledDeltaTime() {
    return Engine::Current() ? Engine::Current()->UnscaledDeltaTime() : 0.f;
}
double Time::TimeSinceStart() {
    return Engine::Current() ? Engine::Current()->TimeSinceStart() : 0.0;
}
double Time::UnscaledTime() {
    return Engine::Current() ? Engine::Current()->UnscaledTime() : 0.0;
}
double Time::RealtimeSinceStartup() {
    return Engine::Current() ? Engine::Current()->RealtimeSinceStartup() : 0.0;
}
int Time::FrameCount() {
    return Engine::Current() ? Engine::Current()->FrameCount() : 0;
}
float Time::TimeScale() {
    // 1 rather than 0 without an engine, so code that multiplies by the scale is not frozen.
    return Engine::Current() ? Engine::Current()->TimeScale() : 1.f;
}
// Without an engine the new scale is dropped, not kept for a later one.
void Time::SetTimeScale(float scale) {
    if (Engine::Current()) {
        Engine::Current()->SetTimeScale(scale);
    }
}

} // namespace eng
