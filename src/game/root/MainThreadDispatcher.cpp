#include "game/root/MainThreadDispatcher.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

namespace {

struct Queue {
    std::mutex lock;
    std::deque<MainThreadDispatcher::Action> actions;
};

// Where SDK threads find the queue of the engine that runs, since they can't know the engine. It holds no
// actions: the queue belongs to the engine, so a new engine starts with an empty one and what an old one
// left queued goes with it.
struct RunningQueue {
    std::mutex lock;
    std::weak_ptr<Queue> queue;
};

RunningQueue& Running() {
    static RunningQueue running;
    return running;
}

std::shared_ptr<Queue> RunningQueueNow() {
    RunningQueue& running = Running();
    std::lock_guard guard(running.lock);
    return running.queue.lock();
}

// The queue of one engine. Made on the main thread (by the dispatcher, or the first drain) before any SDK is
// started, and from then on the one Enqueue reaches until the engine ends.
class EngineQueue final : public eng::EngineService {
public:
    EngineQueue() {
        RunningQueue& running = Running();
        std::lock_guard guard(running.lock);
        previous_ = running.queue;
        running.queue = queue_;
    }
    ~EngineQueue() override {
        RunningQueue& running = Running();
        std::lock_guard guard(running.lock);
        if (running.queue.lock() == queue_) {
            running.queue = previous_;
        }
    }
    Queue& Get() { return *queue_; }

private:
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    // An engine made while another runs (a test's second engine) hands the queue back when it ends.
    std::weak_ptr<Queue> previous_;
};

void Run(const MainThreadDispatcher::Action& action) {
    // An SDK continuation that throws must not take the frame, or the actions after it, down with it.
    try {
        action();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("MainThreadDispatcher: a queued action failed: ") + e.what());
    } catch (...) {
        eng::Log::Error("MainThreadDispatcher: a queued action failed");
    }
}

} // namespace

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) {
        return;
    }
    const std::shared_ptr<Queue> q = RunningQueueNow();
    if (q == nullptr) {
        eng::Log::Warning("MainThreadDispatcher: no game runs to take a queued action; dropped");
        return;
    }
    std::lock_guard guard(q->lock);
    q->actions.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::QueuedCount() {
    const std::shared_ptr<Queue> q = RunningQueueNow();
    if (q == nullptr) {
        return 0;
    }
    std::lock_guard guard(q->lock);
    return q->actions.size();
}

std::size_t MainThreadDispatcher::Drain() {
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        return 0;
    }
    Queue& q = engine->Service<EngineQueue>().Get();
    std::size_t ran = 0;
    for (int round = 0; round < kMaxRoundsPerDrain; ++round) {
        std::deque<Action> batch;
        {
            std::lock_guard guard(q.lock);
            batch.swap(q.actions);
        }
        if (batch.empty()) {
            return ran;
        }
        for (const Action& action : batch) {
            Run(action);
            ++ran;
        }
    }
    bool left = false;
    {
        std::lock_guard guard(q.lock);
        left = !q.actions.empty();
    }
    if (left) {
        eng::Log::Warning("MainThreadDispatcher: actions kept queueing more; the rest waits for the next frame");
    }
    return ran;
}

void MainThreadDispatcher::Awake() {
    // The queue exists from here on, before the root starts any SDK that could queue into it.
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->Service<EngineQueue>();
    }
}

void MainThreadDispatcher::Update() {
    Drain();
}
