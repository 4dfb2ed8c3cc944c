/*
 * Waiting actions sit in a plain vector in queue order, and each lookup scans it from the front.
 * Set keeps identifiers unique by overwriting a match in place, which is why Remove can stop at
 * the first hit.
 */
#include "game/framework/PendingUIActions.h"

#include <algorithm>

void PendingUIActions::Set(std::string identifier, std::function<void()> action) {
    for (auto& entry : entries_) {
        if (entry.first == identifier) {
            entry.second = std::move(action);
            return;
        }
    }
    entries_.emplace_back(std::move(identifier), std::move(action));
}

bool PendingUIActions::ContainsKey(std::string_view identifier) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == identifier; });
}

bool PendingUIActions::Remove(std::string_view identifier) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == identifier; });
    if (it == entries_.end()) {
        return false;
    }
    entries_.erase(it);
    return true;
}

std::vector<std::string> PendingUIActions::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) {
        keys.push_back(e.first);
    }
    return keys;
}

std::function<void()> PendingUIActions::PopFront() {
    if (entries_.empty()) {
        return {};
    }
    // The action is moved out before its entry is erased, and it is returned rather than run, so
    // the caller can queue or remove entries from inside it.
    auto action = std::move(entries_.front().second);
    entries_.erase(entries_.begin());
    return action;
}
