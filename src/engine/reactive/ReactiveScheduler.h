#pragma once

#include "engine/core/Engine.h"
#include "engine/reactive/SchedulerState.h"

#include <memory>

namespace eng {

// Drives the engine's timed and cross-thread streams (reached with Engine::Get().Service<ReactiveScheduler>(),
// created on first use).
// - Values queued by ObserveOnMainThread are delivered in the Input phase, the first thing each Step
//   does after advancing time, so Update already sees them.
// - Timer, Interval, EveryUpdate and Throttle tick in the Tweens phase: after every Update and after
//   waiting routines resumed, before LateUpdate. A stream subscribed during Update first ticks in the
//   same frame; one subscribed later in the frame first ticks in the next.
class ReactiveScheduler final : public EngineService {
public:
    ReactiveScheduler();
    ~ReactiveScheduler() override;

    // Posted work runs last in the input phase; timers tick before tweens advance.

    static constexpr int kFrameOrder = 500;

    void OnPhase(FramePhase phase) override;

    const std::shared_ptr<detail::SchedulerState>& State() const { return state_; }
    // Timed subscriptions still registered (for diagnostics and tests).
    size_t ActiveTicks() const { return state_->ActiveTicks(); }
    // Values waiting for the main thread.
    size_t PendingPosts() const { return state_->PendingPosts(); }

private:
    std::shared_ptr<detail::SchedulerState> state_;
};

} // namespace eng
