#pragma once

#include "engine/core/Behaviour.h"

#include <cstddef>
#include <functional>

// Hands work from other threads (ad and platform SDK callbacks) to the main thread. Any thread may Enqueue;
// the dispatcher on the root's object drains the queue once per frame, in its Update, running the actions in
// the order they were queued. The queue belongs to the running engine (a new one starts empty) and is guarded
// by the game's only lock, which is held just long enough to add or take actions: they run outside it, so an
// action may enqueue another (it runs in the same drain) and no other thread waits while actions run.
class MainThreadDispatcher : public eng::Behaviour {
public:
    using Action = std::function<void()>;

    // An action that keeps re-enqueuing work can't hold a frame forever: after this many rounds in one
    // drain, what is left waits for the next frame.
    static constexpr int kMaxRoundsPerDrain = 64;

    // Callable from any thread. An empty action is ignored; with no engine running the action is dropped (one
    // log line).
    static void Enqueue(Action action);
    // Actions waiting for the next drain.
    static std::size_t QueuedCount();

    // Runs what is queued now (and what those actions queue) on the calling thread, which must be the main
    // thread. Update calls it; a start-up without a frame yet may too. Answers how many actions ran.
    static std::size_t Drain();

protected:
    void Awake() override;
    void Update() override;
};
