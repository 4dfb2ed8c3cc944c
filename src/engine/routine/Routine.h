#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class Behaviour;
struct RoutineState;

// A waiting routine: a coroutine that returns Routine and co_awaits the waits below.
//   eng::Routine Blink() { while (true) { Toggle(); co_await eng::WaitForSeconds(0.5f); } }
//   StartCoroutine(Blink());
// A routine may co_await another Routine: the inner one runs at once and the outer one continues
// when it ends.
// GCC 12 destroys temporaries inside a co_await expression too early when they own something (a lambda
// capturing a shared_ptr or a string by value, passed straight to WaitUntil or to an inner routine).
// Name the awaiter or the inner routine first, then await it:
//   auto ready = eng::WaitUntil([p] { return p->done; });
//   co_await ready;
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another routine runs it as a nested step.
    bool await_ready();
    bool await_suspend(Handle parent);
    void await_resume() {}

private:
    Handle handle_;
};

// Identifies a started routine, for StopCoroutine. Default-constructed handles stop nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, Callback };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
    std::function<void(std::function<void()>)> subscribe;
};

namespace detail {
void SuspendOn(Routine::Handle h, WaitRequest request);

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { SuspendOn(h, std::move(request)); }
    void await_resume() const noexcept {}
};
} // namespace detail

namespace detail {
inline WaitAwaiter MakeWait(WaitKind kind, double seconds = 0, std::function<bool()> predicate = {},
                            std::function<void(std::function<void()>)> subscribe = {}) {
    WaitAwaiter w;
    w.request.kind = kind;
    w.request.seconds = seconds;
    w.request.predicate = std::move(predicate);
    w.request.subscribe = std::move(subscribe);
    return w;
}
} // namespace detail

// Resumes on the next frame, in the routine phase.
inline detail::WaitAwaiter NextFrame() {
    return detail::MakeWait(WaitKind::NextFrame);
}
// Waits scaled seconds (never resumes at time scale 0). At least one frame passes.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return detail::MakeWait(WaitKind::Seconds, seconds);
}
// Waits real seconds, ignoring the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return detail::MakeWait(WaitKind::Realtime, seconds);
}
// Resumes after LateUpdate and drawing of this frame.
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return detail::MakeWait(WaitKind::EndOfFrame);
}
// Checked once per frame from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return detail::MakeWait(WaitKind::Until, 0, std::move(predicate));
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return detail::MakeWait(WaitKind::Until, 0, [p = std::move(predicate)] { return !p(); });
}
// Hands a one-shot "done" callback to subscribe and resumes in the routine phase after it was called
// (a tween's completion, an asset load, a web reply).
inline detail::WaitAwaiter WaitForCallback(std::function<void(std::function<void()>)> subscribe) {
    return detail::MakeWait(WaitKind::Callback, 0, {}, std::move(subscribe));
}

// Runs and resumes the routines of one engine.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts a routine owned by owner (may be null for engine-owned routines that stop only by handle).
    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    // Stops and frees every routine (engine shutdown).
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const;

    // Frame phases: waits other than end-of-frame, then end-of-frame waits.
    void ResumeWaiting();
    void ResumeEndOfFrame();
    // Owners deactivated or destroyed lose their routines.
    void DropOrphans();

private:
    friend void detail::SuspendOn(Routine::Handle h, WaitRequest request);
    bool Ready(RoutineState& s);
    void Resume(RoutineState& s);
    // Marks a routine for freeing at the next Collect.
    void Finish(RoutineState& s);
    // Frees the routines that ended or were stopped (never while a routine runs).
    void Collect();
    void Compact();

    // In start order, which is the order they resume in; null where a routine was freed (compacted
    // when enough have gone, outside the resume passes).
    std::vector<std::unique_ptr<RoutineState>> states_;
    size_t holes_ = 0;
    std::unordered_map<uint64_t, RoutineState*> byId_;
    // By the owner's instance id, which is never reused, so a new behaviour at a freed address owns
    // nothing of the old one's.
    std::unordered_map<int, std::vector<RoutineState*>> byOwner_;
    std::vector<RoutineState*> finished_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    int passes_ = 0;
};

} // namespace eng
