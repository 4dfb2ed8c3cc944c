/*
 * Runs coroutines that wait for frames, times, predicates or callbacks. Awaiting a wait goes
 * through SuspendOn, which stores the request in the routine's state; ResumeWaiting and
 * ResumeEndOfFrame later check it and continue the innermost coroutine. A routine that ends or is
 * stopped is only queued by Finish, and Collect frees it once no routine or pass is running. That
 * delay lets routines start and stop others, or themselves, from inside their own code.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <exception>

namespace eng {

// Bookkeeping for one started routine. root is the outermost coroutine, which this state owns and
// destroys; leaf is the one to resume next, possibly nested several awaits deep, and is not owned.
// Nested frames belong to the Routine objects that hold them, so destroying root is enough here.
struct RoutineState {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    bool hasOwner = false;
    Routine::Handle root;
    Routine::Handle leaf;
    WaitRequest wait;
    int suspendFrame = 0;
    bool suspendedInEndOfFrame = false;
    double target = 0;
    std::shared_ptr<bool> callbackFired;
    bool stopped = false;
    bool finishing = false; // queued to be freed
    int ownerId = 0;
    size_t index = 0; // in the scheduler's start-ordered list

    ~RoutineState() {
        if (root) {
            root.destroy();
        }
    }
    bool Finished() const { return stopped || !root || root.done(); }
};

// Runs when a coroutine ends. An awaited child makes its parent the leaf again and transfers
// control straight to it; without a continuation, control returns to whoever called resume. A
// child that ends inside its first resume has no continuation yet, and await_suspend handles that
// case.
std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.state != nullptr) {
            p.state->leaf = Routine::Handle::from_address(p.continuation.address());
        }
        return p.continuation;
    }
    return std::noop_coroutine();
}

// The exception is logged and goes no further. The coroutine then counts as finished, so a parent
// awaiting it carries on normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine: unhandled exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine: unhandled exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::await_ready() {
    return !handle_ || handle_.done();
}

bool Routine::await_suspend(Handle parent) {
    auto& child = handle_.promise();
    // The child shares the parent's state, so a wait inside it suspends the whole routine. This
    // must be set before the child runs, since SuspendOn looks the state up there.
    child.state = parent.promise().state;
    if (child.state != nullptr) {
        child.state->leaf = handle_;
    }
    handle_.resume();
    if (handle_.done()) {
        if (child.state != nullptr) {
            child.state->leaf = parent;
        }
        return false; // finished without waiting: the parent goes on at once
    }
    // Set only once the child has really suspended. The leaf is left alone here, as it already
    // points to the child or something deeper.
    child.continuation = parent;
    return true;
}

namespace detail {

void SuspendOn(Routine::Handle h, WaitRequest request) {
    RoutineState* s = h.promise().state;
    if (s == nullptr) {
        Log::Error("Routine: a wait was awaited outside a started routine; it will never resume");
        return;
    }
    Engine& engine = Engine::Get();
    s->leaf = h;
    s->suspendFrame = engine.FrameCount();
    s->suspendedInEndOfFrame = engine.InEndOfFramePhase();
    switch (request.kind) {
    case WaitKind::Seconds:
        s->target = engine.TimeSinceStart() + request.seconds;
        break;
    case WaitKind::Realtime:
        s->target = engine.RealtimeSinceStartup() + request.seconds;
        break;
    case WaitKind::Callback: {
        // Shared with the callback, so a callback that fires after the routine was freed still
        // writes to live memory.
        auto fired = std::make_shared<bool>(false);
        s->callbackFired = fired;
        auto subscribe = std::move(request.subscribe);
        // Stored before subscribing, because the callback may fire during that very call. The
        // subscriber was moved out first, as this move empties the request.
        s->wait = std::move(request);
        if (subscribe) {
            subscribe([fired] { *fired = true; });
        } else {
            *fired = true;
        }
        return;
    }
    default:
        break;
    }
    s->wait = std::move(request);
}

} // namespace detail

// Defaulted here, where RoutineState is a complete type, as destroying the states requires.
RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    // A null owner is accepted and starts a routine tied to no object. A refused routine's frame
    // is destroyed with the parameter.
    if (owner != nullptr && (owner->gameObject() == nullptr || !owner->gameObject()->activeInHierarchy())) {
        Log::Warning("StartCoroutine: '" + owner->Name() + "' is inactive; the routine was not started");
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    RoutineState& s = *state;
    s.id = nextId_++;
    s.owner = owner;
    s.hasOwner = owner != nullptr;
    s.ownerId = owner != nullptr ? owner->GetInstanceID() : 0;
    s.root = routine.Release();
    s.root.promise().state = &s;
    s.leaf = s.root;
    s.index = states_.size();
    states_.push_back(std::move(state));
    // All tables are filled before the first resume, since the routine runs at once and its code
    // may call back into the scheduler.
    byId_.emplace(s.id, &s);
    if (s.hasOwner) {
        byOwner_[s.ownerId].push_back(&s);
    }
    // Taken now because Collect may free s if the routine finishes in its first stretch. The
    // caller then gets a handle for which IsRunning is false.
    RoutineHandle handle{s.id};
    Resume(s);
    Collect();
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (auto it = byId_.find(handle.id); it != byId_.end()) {
        // A routine that stops itself is not cut off here: it runs on to its next suspension and
        // is not resumed after that.
        it->second->stopped = true;
        Finish(*it->second);
    }
    Collect();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (owner != nullptr) {
        const auto it = byOwner_.find(owner->GetInstanceID());
        if (it == byOwner_.end()) {
            return; // nothing of its own finished here; every behaviour destroyed asks, most own none
        }
        // Finish only queues the state and leaves this list untouched, so iterating over it is
        // sound.
        for (RoutineState* s : it->second) {
            s->stopped = true;
            Finish(*s);
        }
    }
    Collect();
}

void RoutineScheduler::StopEverything() {
    for (auto& s : states_) {
        if (s != nullptr) {
            s->stopped = true;
            Finish(*s);
        }
    }
    Collect();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->Finished();
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return s != nullptr && !s->Finished(); }));
}

// Stops routines whose owner is gone or inactive. It is called at the start of each pass, so a
// deactivated owner's routine ends there, and activating the owner again does not revive it.
void RoutineScheduler::DropOrphans() {
    for (auto& s : states_) {
        if (s != nullptr && s->hasOwner && !s->stopped) {
            Behaviour* b = s->owner.Get();
            if (b == nullptr || b->gameObject() == nullptr || !b->gameObject()->activeInHierarchy()) {
                s->stopped = true;
                Finish(*s);
            }
        }
    }
}

bool RoutineScheduler::Ready(RoutineState& s) {
    Engine& engine = Engine::Get();
    const bool laterFrame = engine.FrameCount() > s.suspendFrame;
    switch (s.wait.kind) {
    case WaitKind::None:
        return false;
    case WaitKind::NextFrame:
        return laterFrame;
    case WaitKind::Seconds:
        // The small tolerance absorbs accumulated rounding: ten steps of 0.1 add up to
        // 0.9999999999999999, which still satisfies a target of 1. Even a wait of zero seconds
        // lasts until a later frame.
        return laterFrame && engine.TimeSinceStart() + 1e-9 >= s.target;
    case WaitKind::Realtime:
        return laterFrame && engine.RealtimeSinceStartup() + 1e-9 >= s.target;
    case WaitKind::Until:
        return laterFrame && s.wait.predicate && s.wait.predicate();
    case WaitKind::Callback:
        // No later frame is required, so a fired callback lets the routine continue in the next
        // pass.
        return s.callbackFired && *s.callbackFired;
    case WaitKind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::Resume(RoutineState& s) {
    // Cleared before resuming, because the coroutine stores its next wait during the call.
    s.wait = {};
    s.callbackFired.reset();
    ++depth_;
    // This may start other routines and make states_ grow; s stays valid because each state has
    // its own heap allocation.
    s.leaf.resume();
    --depth_;
    if (s.Finished()) {
        Finish(s);
    }
}

void RoutineScheduler::ResumeWaiting() {
    DropOrphans();
    // Routines started while this pass runs are appended and wait for the next frame. Nothing is freed
    // until the pass is over: a predicate may stop routines, its own included.
    ++passes_;
    const size_t count = states_.size();
    // Goes by index because a routine started during the pass may reallocate states_.
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = states_[i].get();
        if (s != nullptr && !s->Finished() && s->wait.kind != WaitKind::EndOfFrame && Ready(*s)) {
            Resume(*s);
        }
    }
    --passes_;
    Collect();
}

void RoutineScheduler::ResumeEndOfFrame() {
    DropOrphans();
    Engine& engine = Engine::Get();
    ++passes_;
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = states_[i].get();
        if (s == nullptr || s->Finished() || s->wait.kind != WaitKind::EndOfFrame) {
            continue;
        }
        // A routine that began this wait earlier in frame 7 resumes at the end of frame 7; one
        // that began it during frame 7's end-of-frame phase resumes at the end of frame 8. Without
        // the check, a loop waiting for the end of the frame could run twice in one frame.
        if (engine.FrameCount() > s->suspendFrame || !s->suspendedInEndOfFrame) {
            Resume(*s);
        }
    }
    --passes_;
    Collect();
}

void RoutineScheduler::Finish(RoutineState& s) {
    // A routine can be both stopped and found finished; the flag keeps it from being queued, and
    // freed, twice.
    if (!s.finishing) {
        s.finishing = true;
        finished_.push_back(&s);
    }
}

void RoutineScheduler::Collect() {
    if (depth_ > 0 || passes_ > 0) {
        return; // a routine or a pass is running: frames are freed once it is over
    }
    // Repeats because destructors run by freed.clear() may finish further routines. The exchange
    // takes the current batch out, so those land in a fresh list.
    while (!finished_.empty()) {
        std::vector<std::unique_ptr<RoutineState>> freed;
        freed.reserve(finished_.size());
        for (RoutineState* s : std::exchange(finished_, {})) {
            byId_.erase(s->id);
            if (s->hasOwner) {
                if (auto it = byOwner_.find(s->ownerId); it != byOwner_.end()) {
                    auto& owned = it->second;
                    if (auto pos = std::find(owned.begin(), owned.end(), s); pos != owned.end()) {
                        *pos = owned.back();
                        owned.pop_back();
                    }
                    if (owned.empty()) {
                        byOwner_.erase(it);
                    }
                }
            }
            // Leaves a null slot behind instead of shifting the others, whose stored indices thus
            // stay correct.
            freed.push_back(std::move(states_[s->index]));
            ++holes_;
        }
        // Freeing a frame may run destructors that start or stop routines; the tables are consistent by now.
        freed.clear();
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // Waits until at least a quarter of the slots are empty, so the cost is spread over many
    // frees: with 10 slots, 2 holes are left and 3 trigger the work.
    if (holes_ == 0 || holes_ * 4 < states_.size()) {
        return;
    }
    size_t w = 0;
    for (size_t r = 0; r < states_.size(); ++r) {
        if (states_[r] != nullptr) {
            // Survivors keep their start order, in which the passes resume them, and each stored
            // index must follow its move or Collect would free the wrong slot.
            states_[r]->index = w;
            if (r != w) {
                states_[w] = std::move(states_[r]);
            }
            ++w;
        }
    }
    states_.resize(w);
    holes_ = 0;
}

} // namespace eng
