/*
 * Implements a handle whose action runs at most once, however many copies share its state, and
 * ties handles to a group or a game object.
 */
#include "engine/reactive/Disposable.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/DisposeOnDestroy.h"

namespace eng {

Disposable::Disposable(std::function<void()> onDispose) : state_(std::make_shared<State>()) {
    state_->action = std::move(onDispose);
}

void Disposable::Dispose() {
    // Held locally: the action may destroy whatever owns this handle.
    std::shared_ptr<State> state = state_;
    // The exchange lets one caller through, even when threads race or the action disposes its own
    // handle again.
    if (!state || state->disposed.exchange(true)) {
        return;
    }
    // Moved out so that whatever the action captured is released when this call ends, not with the
    // last handle.
    std::function<void()> action = std::move(state->action);
    state->action = nullptr;
    if (action) {
        action();
    }
}

bool Disposable::IsDisposed() const {
    return !state_ || state_->disposed.load();
}

Disposable Disposable::AddTo(CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

Disposable Disposable::AddTo(Behaviour* owner) const {
    Disposable self = *this;
    GameObject* object = owner != nullptr ? owner->gameObject() : nullptr;
    if (object == nullptr) {
        Log::Warning(owner == nullptr ? "AddTo: the owner is null; the subscription ends now"
                                      : "AddTo: the owner is not on a game object; the subscription ends now");
        // With nothing to end it later, the subscription would outlive its owner; the caller gets
        // back a disposed handle.
        self.Dispose();
        return self;
    }
    DisposeOnDestroy::For(object).Add(self);
    return self;
}

} // namespace eng
