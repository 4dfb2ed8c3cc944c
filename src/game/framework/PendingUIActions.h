#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Deferred popups by identifier, in the order they were first queued. Queuing an identifier again
// replaces its action and keeps its place.
class PendingUIActions {
public:
    void Set(std::string identifier, std::function<void()> action);
    bool ContainsKey(std::string_view identifier) const;
    bool Remove(std::string_view identifier);
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    // The identifiers in queue order.
    std::vector<std::string> Keys() const;
    // Takes out the first action (an empty one when there is none).
    std::function<void()> PopFront();

private:
    std::vector<std::pair<std::string, std::function<void()>>> entries_;
};
