#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
// Ids are unique across every event, so an id kept from a copied event can never remove a stranger.
inline int NextUIEventListenerId() {
    static int next = 0;
    return ++next;
}
} // namespace detail

// The listener list behind every widget event (a button's onClick, a slider's onValueChanged, ...).
// It is a value: copying an event copies its listeners, and assigning an empty event clears them.
// Invoke is safe against listeners that add or remove listeners, or destroy the widget that owns
// the event: a listener removed while an invocation runs does not fire in it, and one added does not
// fire until the next invocation.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() : state_(std::make_shared<State>()) {}
    UIEvent(const UIEvent& other) : state_(std::make_shared<State>(*other.state_)) {}
    UIEvent& operator=(const UIEvent& other) {
        if (this != &other) {
            state_ = std::make_shared<State>(*other.state_);
        }
        return *this;
    }
    UIEvent(UIEvent&& other) noexcept : state_(std::exchange(other.state_, std::make_shared<State>())) {}
    UIEvent& operator=(UIEvent&& other) noexcept {
        if (this != &other) {
            state_ = std::exchange(other.state_, std::make_shared<State>());
        }
        return *this;
    }

    // Returns an id for RemoveListener; an empty function is ignored and gets 0.
    int AddListener(Listener listener) {
        if (!listener) {
            return 0;
        }
        const int id = detail::NextUIEventListenerId();
        state_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    // False when no listener has that id.
    bool RemoveListener(int id) {
        auto& entries = state_->entries;
        const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries.end()) {
            return false;
        }
        entries.erase(it);
        return true;
    }
    void RemoveAllListeners() { state_->entries.clear(); }
    int GetListenerCount() const { return static_cast<int>(state_->entries.size()); }

    void Invoke(Args... args) const {
        // Hold the state and the listeners so that neither goes away while a listener runs.
        const std::shared_ptr<State> state = state_;
        const std::vector<Entry> snapshot = state->entries;
        for (const Entry& entry : snapshot) {
            if (!state->Contains(entry.id)) {
                continue;
            }
            (*entry.listener)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
    };
    struct State {
        std::vector<Entry> entries;
        bool Contains(int id) const {
            return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        }
    };
    std::shared_ptr<State> state_;
};

} // namespace eng
