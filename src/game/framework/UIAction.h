#pragma once

#include <functional>
#include <utility>
#include <vector>

// A one-shot multicast callback of a screen (OnUIShowBefore, OnUIHide, ...). Callbacks are added and
// removed by id; Invoke runs those added so far, each once, and forgets them, so one show or hide
// fires them once. Callbacks added while it runs wait for the next time. A copy (a cloned screen)
// starts empty: the callbacks belong to whoever registered them on the original.
class UIAction {
public:
    UIAction() = default;
    UIAction(const UIAction&) {}
    UIAction& operator=(const UIAction&) {
        entries_.clear();
        return *this;
    }

    // Returns an id for Remove; an empty function is ignored and gets 0.
    int Add(std::function<void()> callback);
    UIAction& operator+=(std::function<void()> callback) {
        Add(std::move(callback));
        return *this;
    }
    // False when no waiting callback has that id.
    bool Remove(int id);
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }

    void Invoke();

private:
    struct Entry {
        int id;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
    // Ids count per action: an id only ever names a callback of the action that gave it out.
    int lastId_ = 0;
};
