#include "game/root/MainThreadDispatcher.h"

#include "engine/base/Log.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>

namespace {

struct Queue {
    std::mutex lock;
    std::deque<MainThreadDispatcher::Action> actions;
};

// One queue for the whole process: SDK callbacks don't know which dispatcher exists.
Queue& TheQueue() {
    static Queue queue;
    return queue;
}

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
    Queue& q = TheQueue();
    std::lock_guard guard(q.lock);
    q.actions.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::QueuedCount() {
    Queue& q = TheQueue();
    std::lock_guard guard(q.lock);
    return q.actions.size();
}

std::size_t MainThreadDispatcher::Drain() {
    Queue& q = TheQueue();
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
    if (QueuedCount() > 0) {
        eng::Log::Warning("MainThreadDispatcher: actions kept queueing more; the rest waits for the next frame");
    }
    return ran;
}

void MainThreadDispatcher::Update() {
    Drain();
}
