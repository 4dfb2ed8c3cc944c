#pragma once

#include "engine/reactive/IDisposable.h"

#include <atomic>
#include <functional>
#include <memory>

namespace eng {

class Behaviour;
class CompositeDisposable;

// A handle to something that can be ended, such as a subscription. Copies share one state, so ending
// any copy ends them all, and the action runs exactly once. Letting a handle go does NOT end the
// subscription (game code often subscribes for the life of a system); bind it with AddTo instead.
class Disposable final : public IDisposable {
public:
    // An empty handle: already disposed, Dispose does nothing.
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose);

    static Disposable Empty() { return {}; }

    void Dispose() override;
    bool IsDisposed() const override;

    // Ends this with the group (or at once when the group is already disposed). Returns this handle.
    Disposable AddTo(CompositeDisposable& group) const;
    // Ends this when the behaviour's game object is destroyed. A null owner disposes at once.
    Disposable AddTo(Behaviour* owner) const;

    // Copies of one handle compare equal.
    friend bool operator==(const Disposable& a, const Disposable& b) { return a.state_ == b.state_; }

private:
    struct State {
        std::atomic<bool> disposed{false};
        std::function<void()> action;
    };
    std::shared_ptr<State> state_;
};

} // namespace eng
