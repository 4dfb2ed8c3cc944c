#include "game/framework/UIAction.h"

#include <algorithm>

int UIAction::Add(std::function<void()> callback) {
    if (!callback) {
        return 0;
    }
    const int id = ++lastId_;
    entries_.push_back({id, std::move(callback)});
    return id;
}

bool UIAction::Remove(int id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) {
        return false;
    }
    entries_.erase(it);
    return true;
}

void UIAction::Invoke() {
    // Snapshot and clear first: a callback may add to or run this action again.
    std::vector<Entry> snapshot;
    snapshot.swap(entries_);
    for (auto& e : snapshot) {
        e.callback();
    }
}
