#pragma once

#include "engine/reactive/Disposable.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

// Which time a timed stream counts: scaled game time (stops when the time scale is 0) or real time
// (Engine::RealtimeSinceStartup, keeps counting while the game is paused).
enum class ObservableClock { Scaled, Realtime };

namespace detail {

// The part of ReactiveScheduler that streams hold on to. Streams keep it by weak or shared pointer, never
// the engine service itself, so a subscription that outlives its engine finds it detached instead of
// freed. Ticks are main-thread only; Post may be called from any thread.
class SchedulerState {
public:
    explicit SchedulerState(Engine* engine) : engine_(engine) {}

    // The current engine's state, or null with an error line naming the caller when no engine runs.
    static std::shared_ptr<SchedulerState> ForCurrentEngine(std::string_view who);

    bool Attached() const { return engine_ != nullptr; }
    double Now(ObservableClock clock) const;

    // Calls tick once per frame, from the next tick pass on, until it returns false or the handle is
    // disposed. The tick is told whether it is still subscribed, since what it calls may dispose it.
    using Tick = std::function<bool(const bool& subscribed)>;
    Disposable AddTick(Tick tick);
    size_t ActiveTicks() const;
    void RunTicks();

    // Queues an action for the main thread. Dropped once the engine is gone.
    void Post(std::function<void()> action);
    size_t PendingPosts() const;
    void RunPosted();

    // The engine is going: ticks and queued actions are dropped, later posts are ignored.
    void Detach();

private:
    struct TickEntry {
        Tick tick;
        bool alive = true;
    };

    Engine* engine_;
    std::vector<std::shared_ptr<TickEntry>> ticks_;
    bool ticking_ = false;

    mutable std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    bool closed_ = false;
};

} // namespace detail
} // namespace eng
