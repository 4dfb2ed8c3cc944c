/*
 * Holds the per-frame ticks and the queue of posted actions behind the timed and cross-thread
 * streams. Each pass runs what was there when it began, so work added by a callback waits for a
 * later pass. The tick list and engine pointer have no lock and belong to the main thread, while
 * the mutex guards the queue and its closed flag.
 */
#include "engine/reactive/SchedulerState.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/reactive/ReactiveScheduler.h"

#include <algorithm>
#include <string>

namespace eng::detail {

std::shared_ptr<SchedulerState> SchedulerState::ForCurrentEngine(std::string_view who) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        Log::Error(std::string(who) + ": no engine is running; the stream never emits");
        return nullptr;
    }
    return engine->Service<ReactiveScheduler>().State();
}

double SchedulerState::Now(ObservableClock clock) const {
    if (engine_ == nullptr) {
        return 0;
    }
    return clock == ObservableClock::Realtime ? engine_->RealtimeSinceStartup() : engine_->TimeSinceStart();
}

Disposable SchedulerState::AddTick(Tick tick) {
    if (engine_ == nullptr) {
        return {};
    }
    auto entry = std::make_shared<TickEntry>();
    entry->tick = std::move(tick);
    ticks_.push_back(entry);
    std::weak_ptr<TickEntry> weak = entry;
    // Disposing only flags the entry; RunTicks erases it after its loop, so a tick may dispose
    // itself or another mid-pass without shifting the indices.
    return Disposable([weak] {
        if (auto e = weak.lock()) {
            e->alive = false;
        }
    });
}

size_t SchedulerState::ActiveTicks() const {
    return static_cast<size_t>(std::count_if(ticks_.begin(), ticks_.end(), [](const auto& t) { return t->alive; }));
}

void SchedulerState::RunTicks() {
    if (ticking_) {
        return;
    }
    ticking_ = true;
    // Ticks added during the pass wait for the next one; the vector may grow, so index and copy.
    const size_t count = ticks_.size();
    for (size_t i = 0; i < count && engine_ != nullptr; ++i) {
        // This copy keeps the running tick alive if its callback leads to Detach, which empties
        // the vector.
        std::shared_ptr<TickEntry> entry = ticks_[i];
        if (entry->alive && !entry->tick(entry->alive)) {
            entry->alive = false;
        }
    }
    ticking_ = false;
    std::erase_if(ticks_, [](const auto& t) { return !t->alive; });
}

void SchedulerState::Post(std::function<void()> action) {
    std::lock_guard lock(postMutex_);
    if (!closed_) {
        posted_.push_back(std::move(action));
    }
}

size_t SchedulerState::PendingPosts() const {
    std::lock_guard lock(postMutex_);
    return posted_.size();
}

void SchedulerState::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(postMutex_);
        actions.swap(posted_);
    }
    // Run outside the lock: an action may post again (that one waits for the next frame).
    for (auto& action : actions) {
        action();
    }
}

// Closing and swapping under one lock means a concurrent Post is either dropped here or refused.
// Destroying an action can run captured destructors, and one that posts would deadlock if the
// mutex were still held.
void SchedulerState::Detach() {
    engine_ = nullptr;
    std::vector<std::shared_ptr<TickEntry>> ticks = std::move(ticks_);
    ticks_.clear();
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postMutex_);
        closed_ = true;
        posted.swap(posted_);
    }
    // ticks and posted are freed here, outside the lock.
}

} // namespace eng::detail
